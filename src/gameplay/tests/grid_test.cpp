/*
 * Plays the classic grid in the real game and checks what the player meets: the traced word,
 * tiles, lines, the card of words, sounds, rewards and resumed progress. A test changes the
 * fixture's level fields first and then calls Open, which launches the game and enters that level.
 * A second Open restarts the game, and the tests of resuming rely on progress outliving that.
 * Words are traced with presses in window pixels, and results are read from services and from node
 * properties once the animations have had time to run. The save test at the end needs no running
 * game.
 */
#include <gmock/gmock.h>

#include "app/game.h"
#include "debug/cheats/automatic_play_config.h"
#include "driver/game_test.h"
#include "economy/currencies/currencies.h"
#include "gameplay-model/gameplay/gameplay_contracts.h"
#include "gameplay-model/gameplay/gameplay_signals.h"
#include "gameplay/grid/internal/grid_gameplay_service.h"
#include "gameplay/grid/internal/grid_tutorials_service.h"
#include "gameplay/grid/internal/grid_view_providers.h"
#include "gameplay/grid/internal/word_list.h"
#include "ingame/header/level_display.h"
#include "meta/missions/crescent_moons.h"
#include "platform/device/desktop_device.h"
#include "platform/engine/services.h"
#include "platform/enum_name.h"
#include "platform/storage/preference_store.h"
#include "platform/testing/frame_test.h"

namespace tessary::gameplay {
namespace {

using namespace gameplay_model;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pointee;
using testing::Property;
using testing::StrEq;
using testing::ThrowsMessage;

/// CAT and COW start on one cell, CATS is a bonus word, and between them CAT and COW have every letter of TACO.
levels::LevelConfigData SmallLevel() {
    // The letters are stored row by row, six to a row. A word gives its text, its first cell and
    // its step: GOLD starts at column 4 of row 3 and steps by -1, so it reads from right to left.
    return {.LettersInLine =
                u"CATSXQ"
                u"OJZVKB"
                u"WQXZJV"
                u"ZDLOGX"
                u"TACOJQ",
            .SubTheme = "Test",
            .Words = {{u"CAT", {0, 0}, {1, 0}},
                      {u"COW", {0, 0}, {0, 1}},
                      {u"GOLD", {4, 3}, {-1, 0}},
                      {u"TACO", {0, 4}, {1, 0}}},
            .GridWidth = 6,
            .GridHeight = 5};
}

/// From each state before, a value outside the enumeration is refused, and the state and the look stay as they were.
template <typename State, typename View, typename Look>
void ExpectImpossibleStateRefused(View& view, std::initializer_list<State> befores, const Look& look) {
    for (const State before : befores) {
        view.SetState(before);
        // Taken after the valid state is applied, so that a refused change which altered the look
        // halfway would show up below.
        const auto seen = look();
        EXPECT_THAT([&] { view.SetState(static_cast<State>(9)); }, ThrowsMessage<std::out_of_range>(StrEq("value")));
        EXPECT_EQ(view.State(), before);
        EXPECT_EQ(look(), seen) << EnumName(before);
    }
}

// Stands in for the game's own mission. A test sets running before Open, so that the level is
// entered with the mission already on.
struct MoonMission final : meta::ICrescentMoonsMission {
    bool IsCollectingCrescentMoons() const override { return running; }
    bool running = false;
};

/// The real game, on a level of the test's own.
class GridTest : public GameTest {
protected:
    /// Launches the game, anew if it runs, and enters the level.
    void Open() {
        // Keeps the launch at the splash menu, from where the fixture sends its own level.
        Options.Config["enter_in_game_at_first_launch"] = "false";
        Engine::Options game = app::DescribeGame();
        // This replaces the scene's whole installer, so the normal one is called first; the
        // mission can be unbound only once that has bound it.
        game.Scenes.back().Install = [this](Container& container) {
            container.Install<app::MainSceneInstaller>();
            container.BindSubject<menus::WantToPlayLevel>();
            container.Unbind<meta::ICrescentMoonsMission>();
            container.BindInstance<meta::ICrescentMoonsMission>(moonMission);
        };
        Start(std::move(game));
        Until("SplashMenu");
        // The fixture's fields are read here, so a change to the level, its index or its type
        // counts only from the next Open.
        Resolve<Subject<menus::WantToPlayLevel>>().OnNext(
            {levels::LevelConfiguration::Create({.ClassicLevelIndex = levelIndex,
                                                 .Id = "900",
                                                 .CategoryId = "1",
                                                 .Type = levelType,
                                                 .Date = today,
                                                 .Payload = level})});
        Until("InGameMenu");
        // Lets the opening play out before a test touches the grid.
        Wait(3);
    }

    void CloseTooltip(std::string_view button) {
        TapWhenReady(button);
        Wait(1);
    }

    void Find(std::string_view word) {
        Trace(word);
        Wait(3);
    }

    // Goes straight to the grid's responder without tapping a button, and returns whether the
    // booster was accepted.
    bool Use(GameplayBonusEnum bonus) {
        return Resolve<IBonusButtonResponder>(GameplayEnum::ClassicGrid).BonusButtonResponse(bonus);
    }

    GridLetterExposer& Tile(int x, int y) const {
        // Views are indexed row by row from the top left: on the small level Tile(2, 2) is 2 * 6 +
        // 2 = 14, the X in the middle of WQXZJV.
        return Resolve<WordSearchGridLettersProvider>()[y * level.GridWidth + x];
    }
    /// Whole numbers are the centres of cells.
    Vec2 At(double x, double y) const {
        // The spacing of the first two columns serves for both axes, so cells are taken as square
        // and the grid needs at least two columns. Fractions and cells outside the grid work too.
        const Vec2 origin = ToPixels(Tile(0, 0).Position());
        return origin + Vec2{x, y} * (ToPixels(Tile(1, 0).Position()).X - origin.X);
    }
    std::string Preview() const { return ToUtf8(Resolve<ingame::IWordSearchWordPreview>().Word()); }
    const WordList& Remaining() const { return Resolve<IGridWordsRemainingService>().RemainingWords(); }
    LineExposer* Line(int id) const { return Resolve<WordSearchGridLinesProvider>().Get(id); }
    bool IsIdle() const { return Resolve<IGameActivityProvider>().IsGameIdle(); }

    WordFoundCompleteController& Entry(const std::u16string& word) const {
        return Resolve<WordSearchGridWordController>(WordSearchGridWordController::BindingName).EntryOf(word);
    }
    /// The word as the card shows it, with a dot for each masked letter.
    std::string Listed(const std::u16string& word) const {
        // Dots are written by letter index into UTF-8 text, which holds only while each letter
        // takes one byte, as A to Z do.
        std::string shown = ToUtf8(word);
        for (size_t i = 0; i < word.size(); ++i) {
            if (Entry(word).LetterExposers()[i]->Get("masked").AsBool()) shown[i] = '.';
        }
        return shown;
    }

    levels::LevelConfigData level = SmallLevel();
    DateTime today{2027, 3, 1};
    int levelIndex = 7;
    levels::LevelType levelType = levels::LevelType::Classic;
    MoonMission moonMission;
};

TEST_F(GridTest, TheTraceFollowsTheFingerInEightDirectionsWithinTheFrame) {
    Open();
    const std::vector<std::pair<Vec2, std::string>> pulls{
        {{4, 2}, "XZJ"},
        {{4, 4}, "XOJ"},
        {{2, 4}, "XLC"},
        {{0, 4}, "XDT"},
        {{0, 2}, "XQW"},
        {{0, 0}, "XJC"},
        {{2, 0}, "XZT"},
        {{4, 0}, "XVX"},
        {{2.55, 2.45}, "XO"},  // a diagonal that clips its
                               // neighbour's corner
        {{-0.9, 2.3}, "XQW"},  // a little off the edge
        {{2, 9}, "XQW"},       // far off the grid
        {{2.2, 2}, "X"},
    };
    // One press serves all the pulls, so each starts from the trace left by the one before. The
    // pull to {2, 9} depends on it: straight down would read XLC, but so far out the finger is
    // ignored and XQW stays.
    Press(At(2, 2));
    for (const auto& [cell, word] : pulls) {
        Move(At(cell.X, cell.Y));
        EXPECT_EQ(Preview(), word);
    }

    Move(At(3.3, 2.2));
    // The line under the finger has the largest int as its id, which keeps it apart from the lines
    // of found words.
    const LineExposer* live = Line(std::numeric_limits<int>::max());
    ASSERT_TRUE(live);
    // Line ends are measured in cells. The finger is at column 3.3 and the start at 2, so the end
    // lies 1.3 further along, while the 0.2 of a row is dropped to keep the line on its direction.
    EXPECT_NEAR(live->Get("endX").AsNumber() - live->StartPos().X, 1.3, 0.05);
    EXPECT_NEAR(live->Get("endY").AsNumber(), live->StartPos().Y, 1e-6);

    Release(At(3.3, 2.2));
    EXPECT_EQ(Preview(), "");
    EXPECT_FALSE(live->IsActive());
    EXPECT_FALSE(Tile(2, 2).Get("highlighted").AsBool());
}

TEST_F(GridTest, EachKindOfWordHasItsOwnOutcomeAndSound) {
    Open();
    // Marks the bonus word's tutorial as already seen; otherwise CATS would open a message and
    // block the traces after it.
    PreferenceStore::SetBool("Tutorial_Gameplay_Bonus_Word_Found_Key", true);
    const Recorder played(Resolve<IObservable<WordPlayedSignal>>(GameplayEnum::ClassicGrid));
    Recorder sounds(Resolve<IAudio>().OnPlayed());
    auto& haptics = Resolve<DesktopHaptics>().Played;

    // With no pause between them: each is traced while the one before still animates.
    const std::vector<std::tuple<std::string, WordType, std::string>> plays{
        {"CAT", WordType::ValidWord, "word-found"},
        {"CAT", WordType::AlreadyPlayedValidWord, "word-already-found"},
        {"COW", WordType::ValidWord, "word-found"},
        {"CATS", WordType::BonusWord, "bonus-word-found"},
        {"CATS", WordType::AlreadyPlayedBonusWord, "word-already-found"},
        {"DLOG", WordType::WrongWord, "invalid-word"},
        {"AT", WordType::WrongWord, "invalid-word"},
    };
    // DLOG is GOLD read against its direction and AT is only a part of CAT, so both are wrong
    // words. Sounds and haptics are cleared each round, so that an earlier word cannot satisfy the
    // check; only a newly found word or bonus word gives haptics.
    for (const auto& [word, outcome, sound] : plays) {
        sounds.Values.clear();
        haptics.clear();
        Trace(word);
        EXPECT_EQ(played.Values.back().WordType, outcome) << word;
        EXPECT_THAT(sounds.Values, Contains(sound)) << word;
        EXPECT_EQ(haptics.empty(), outcome != WordType::ValidWord && outcome != WordType::BonusWord) << word;
    }

    EXPECT_TRUE(StepUntil([this] { return IsIdle(); }, 5));
    // Matches the two listed words found, CAT and COW.
    EXPECT_EQ(Resolve<ingame::IStarsWonController>().TotalStarCount(), 2);
    EXPECT_THAT(Remaining(), ElementsAre(u"GOLD", u"TACO"));
    EXPECT_TRUE(Entry(u"COW").Get("found").AsBool());
    EXPECT_NE(Line(0)->GetColor(), Line(1)->GetColor());
}

TEST_F(GridTest, ATraceStopsBeforeATileThatIsMoving) {
    Open();
    const Vec2 home = Tile(2, 0).Position();
    const double row = Tile(2, 0).Get("centerY").AsNumber();
    // The T goes one row up and comes back, half a second each way, so it is moving for one second
    // in all.
    Sequence().Append(Tile(2, 0).Fall(row - 1, 0.5)).Append(Tile(2, 0).Fall(row, 0.5));
    Step(2);

    Press(At(0, 0));
    Move(At(3, 0));
    EXPECT_EQ(Preview(), "CA");
    Wait(1.1);
    // The finger has not moved since the T was passed over; the trace grows by itself once the
    // tile is at rest, 1.1 seconds being just longer than the fall.
    EXPECT_EQ(Preview(), "CATS");
    EXPECT_NEAR(Tile(2, 0).Position().Y, home.Y, 1e-6);
}

TEST_F(GridTest, AFlaggedTileKeepsItsLookButTakesNoTraceAndItsOwnStateChangesNothing) {
    Open();
    GridLetterExposer& flagged = Tile(2, 2);
    flagged.SetState(GridLetterState::FlaggedForChange);
    EXPECT_TRUE(flagged.IsAlive());
    EXPECT_EQ(flagged.Get("presence").AsNumber(), 1);
    Press(At(0, 2));
    Move(At(3, 2));
    // The row reads WQXZ as far as the finger, and the flagged X cuts it after two letters
    // although it still looks normal.
    EXPECT_EQ(Preview(), "WQ");
    Release(At(3, 2));
    Wait(1);

    // A letter of a found word, faded out, stays out when the word is marked again.
    Find("CAT");
    GridLetterExposer& used = Tile(1, 0);
    used.FadeOut(0.1);
    Wait(0.2);
    // Finding CAT has already left the tile used, so this sets the state it is in, and that must
    // not bring its look back.
    used.SetUsed();
    EXPECT_EQ(used.Get("presence").AsNumber(), 0);
}

TEST_F(GridTest, ATileTakesEveryStateWithItsLookAndRefusesAnImpossibleOne) {
    Open();
    GridLetterExposer& tile = Tile(2, 2);
    const auto look = [&tile] {
        return std::tuple{tile.Get("presence").AsNumber(), tile.Get("highlighted").AsBool(), tile.IsInteractable()};
    };
    struct Row {
        GridLetterState state;
        double presence;
        bool highlighted;
        bool interactable;
    };
    // From a tile at rest; a flag and a move keep the look before them.
    const std::vector<Row> rows{
        {GridLetterState::Hinted, 1, true, true},        {GridLetterState::Selected, 1, true, true},
        {GridLetterState::Normal, 1, false, true},       {GridLetterState::FlaggedForChange, 1, false, false},
        {GridLetterState::Moving, 1, false, false},      {GridLetterState::Used, 1, true, true},
        {GridLetterState::Deactivated, 0, false, false}, {GridLetterState::InPool, 0, false, false},
    };
    // The rows run in order on one tile, and that order matters: the flag and the move come after
    // Normal, so the look they keep is not highlighted. After Selected they would keep a
    // highlight.
    for (const auto& [state, presence, highlighted, interactable] : rows) {
        tile.SetState(state);
        EXPECT_EQ(tile.State(), state) << EnumName(state);
        EXPECT_EQ(look(), std::tuple(presence, highlighted, interactable)) << EnumName(state);
    }

    // Tried from a pooled and from a normal tile, whose looks differ, so that a fallback to either
    // look would be noticed.
    ExpectImpossibleStateRefused(tile, {GridLetterState::InPool, GridLetterState::Normal}, look);
}

TEST_F(GridTest, AWordBeginsOnlyWithAFingerThatWentDownOnTheGrid) {
    Open();
    const Recorder played(Resolve<IObservable<WordPlayedSignal>>(GameplayEnum::ClassicGrid));
    const std::vector<std::pair<Vec2, std::string>> presses{
        {ToPixels(Item("InGame/Bonus/RevealStartLetter").Position()), ""},  // a booster, then a change of mind
        {At(2, -2), ""},                                                    // well above the grid
        {At(-0.6, 0), "CAT"},                                               // the card's edge
    };
    // Each press then crosses the cells of CAT. The first two begin away from the grid and must
    // trace nothing on the way; the third begins 0.6 of a cell left of the first centre and still
    // counts.
    for (const auto& [press, traced] : presses) {
        Press(press);
        Move(At(0, 0));
        Move(At(2, 0));
        EXPECT_EQ(Preview(), traced);
        Release(At(2, 0));
        Wait(2);
    }
    // One signal in all: the two ignored presses do not even count as wrong words.
    ASSERT_EQ(played.Values.size(), 1U);
    EXPECT_THAT(Remaining(), ElementsAre(u"COW", u"GOLD", u"TACO"));
}

TEST_F(GridTest, ATraceUnderWayGivesWayToATutorial) {
    Open();
    const Recorder played(Resolve<IObservable<WordPlayedSignal>>(GameplayEnum::ClassicGrid));
    Trace("CATS");  // the first bonus word explains itself a moment later
    // Begins a second trace in the gap before the bonus word's tutorial opens.
    Press(At(0, 1));
    Move(At(0, 2));
    EXPECT_EQ(Preview(), "OW");

    // The tutorial has taken over once the game stops being interactable; one more frame lets the
    // trace be dropped.
    ASSERT_TRUE(StepUntil([this] { return !Resolve<IGameActivityProvider>().IsGameInteractable(); }, 5));
    Step();
    EXPECT_EQ(Preview(), "");
    EXPECT_FALSE(Tile(0, 1).Get("highlighted").AsBool());
    EXPECT_FALSE(Line(std::numeric_limits<int>::max()) && Line(std::numeric_limits<int>::max())->IsActive());

    // The finger lifts only now, after its trace was dropped, and this must not play OW as a word.
    Release(At(0, 2));
    Wait(1);  // a tap while the box still opens goes unheard
    CloseTooltip("Foreground/MessageBox/GotItButton");
    Find("COW");
    // CATS and COW make two; a third value would mean that the dropped trace was played after all.
    EXPECT_EQ(played.Values.size(), 2U) << "only CATS and the COW traced afresh";
}

TEST_F(GridTest, AHintKeepsItsMarkWhenAnotherWordIsFoundFromItsCell) {
    Open();
    Find("GOLD");
    // With GOLD found, exactly three words are left, as many as a triple hint needs, so every
    // remaining word gets its hint.
    ASSERT_TRUE(Use(GameplayBonusEnum::BonusTripleHint));
    Wait(2);
    EXPECT_FALSE(Use(GameplayBonusEnum::BonusHint)) << "nothing is left to hint";
    const Color catHint = Entry(u"CAT").Get("hintColor").AsColor();

    // CAT and COW share the C at the top left. CAT's line takes the colour of its hint, while the
    // tile stays marked, now in the colour of COW.
    Find("CAT");
    EXPECT_EQ(Line(0)->GetColor(), catHint);
    EXPECT_TRUE(Tile(0, 0).Get("hinted").AsBool());
    EXPECT_EQ(Tile(0, 0).Get("hintColor").AsColor(), Entry(u"COW").Get("hintColor").AsColor());

    Find("COW");
    // No hinted word that is still to be found begins on this cell any more, so the mark goes.
    EXPECT_FALSE(Tile(0, 0).Get("hinted").AsBool());
}

TEST_F(GridTest, ARevealPlaysTheFirstWordAndATripleHintNeedsThreeWords) {
    Open();
    // Two reveals take CAT and COW, the first two in the level's order, and leave two words, one
    // too few for a triple hint.
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(Use(GameplayBonusEnum::BonusRevealWord));
        // Input is held while the revealed word plays.
        EXPECT_FALSE(Resolve<IGameActivityProvider>().IsGameInteractable());
        Wait(3);
    }
    EXPECT_THAT(Remaining(), ElementsAre(u"GOLD", u"TACO"));
    EXPECT_FALSE(Use(GameplayBonusEnum::BonusTripleHint));
    // The refused booster must not have hinted the two words that are left.
    EXPECT_THAT(Resolve<IGridWordsHintedWordsService>().GetHintedWords(), IsEmpty());
}

TEST_F(GridTest, AResetInMidFlightLeavesNothingBehind) {
    Open();
    const Node layer = Item("InGame/ForegroundParticles");
    // The layer may have children of its own, so the count at rest is the measure, not zero.
    const size_t atRest = layer.Children().size();
    Trace("CAT");
    Use(GameplayBonusEnum::BonusTripleHint);
    Wait(0.3);
    // Makes sure that something really is in flight; without it the reset would have nothing to
    // clear and the test would prove nothing.
    ASSERT_GT(layer.Children().size(), atRest);

    Resolve<IGameplayReset>(GameplayEnum::ClassicGrid).Reset();
    // Leaves two frames for the removed nodes to go.
    Step(2);
    EXPECT_EQ(layer.Children().size(), atRest);
    EXPECT_TRUE(IsIdle());
}

TEST_F(GridTest, ATilesPopAndWobbleComeToRestWhenCutShortOrPooledMidway) {
    Open();
    GridLetterExposer& tile = Tile(2, 2);
    const auto atRest = [&tile] {
        return tile.Get("swell").AsNumber() == 1 && tile.Get("tilt").AsNumber() == 0 &&
               tile.Get("glow").AsNumber() == 0;
    };
    Press(At(2, 2));
    Wait(0.1);
    // The pop is well under way, so there is something to cut short.
    EXPECT_GT(tile.Get("swell").AsNumber(), 1.1);
    EXPECT_GT(tile.Get("glow").AsNumber(), 0.3);

    // A wobble ends the pop and starts from its own turn.
    tile.Invalid();
    EXPECT_EQ(tile.Get("tilt").AsNumber(), 45);
    EXPECT_EQ(tile.Get("glow").AsNumber(), 0);
    Wait(0.6);
    EXPECT_TRUE(atRest());
    Release(At(2, 2));

    Press(At(2, 2));
    Wait(0.1);
    // Read before the tile is pooled, so that it can be set up again as the same cell with the
    // same letter.
    const int id = tile.GridId();
    const std::string letter = tile.GetText();
    tile.SetInPool();
    tile.Setup(id, {0, 0}, letter.front());
    EXPECT_TRUE(atRest());
    // At rest right after set-up is not enough: an animation left running from before the pool
    // would move the tile again during this wait.
    Wait(0.5);
    EXPECT_TRUE(atRest());
}

TEST_F(GridTest, ALineCutShortInItsBumpGoesBackToItsWidth) {
    Open();
    Find("CAT");
    const LineExposer& line = *Line(0);
    // A quarter and three quarters of the way through the 0.6 seconds, so the kill is tried in
    // both halves of the bump.
    for (const double killedAt : {0.15, 0.45}) {
        const Tween bump = line.Bump(1.15, 0.6, Ease::OutBack);
        Wait(killedAt);
        // The width must be off its rest value here, or the check after the kill would pass
        // without any restoring.
        EXPECT_GT(std::abs(line.Get("widthMultiplier").AsNumber() - 1), 0.01) << killedAt;
        bump.Kill();
        EXPECT_EQ(line.Get("widthMultiplier").AsNumber(), 1) << killedAt;
    }
}

TEST_F(GridTest, AskingForTheViewOfIdMinusOneIsLoggedAndRefused) {
    Open();
    EXPECT_THROW(Resolve<WordSearchGridLettersProvider>()[-1], std::out_of_range);
    EXPECT_THROW(Resolve<WordSearchGridLinesProvider>()[-1], std::out_of_range);
    // One message for each refused call, in the order of the calls.
    EXPECT_THAT(TakeErrors(), ElementsAre("Trying to access letter with -1 id", "Trying to access line with -1 id"));
}

TEST_F(GridTest, HiddenWordsUnmaskAndTheLevelResumesAfterARestart) {
    // Indexes count from zero in the level's words, so 3 is TACO.
    level.HiddenWordIndexes = {3};
    Open();
    CloseTooltip("Foreground/MessageBox/GotItButton");
    EXPECT_EQ(Listed(u"TACO"), "....");
    Find("COW");
    // COW uncovers the letters it shares with TACO, the C and the O; T and A stay masked.
    EXPECT_EQ(Listed(u"TACO"), "..CO");
    Use(GameplayBonusEnum::BonusHint);
    Wait(1);
    // The hint picks the word, so the test asks which one it was in order to look for the same one
    // after the restart.
    const std::u16string hinted = Resolve<IGridWordsHintedWordsService>().GetHintedWords().at(0);
    const Color cowColor = Line(1)->GetColor();

    // Restarts the game on the same level; all that follows up to the next word comes from the
    // saved progress.
    Open();
    EXPECT_TRUE(IsIdle()) << "the mystery-word tutorial shows only once";
    EXPECT_EQ(Listed(u"TACO"), "..CO");
    EXPECT_EQ(
        Resolve<WordSearchGridWordController>(WordSearchGridWordController::BindingName).GetHintedLetters().size(), 2U);
    EXPECT_TRUE(Entry(u"COW").Get("found").AsBool());
    EXPECT_TRUE(Entry(hinted).Get("hinted").AsBool());
    ASSERT_TRUE(Line(1));
    EXPECT_EQ(Line(1)->GetColor(), cowColor);

    Find("CAT");
    // CAT brings the missing T and A. The word is then fully shown and no longer split, yet it
    // still has to be traced.
    EXPECT_FALSE(Entry(u"TACO").Get("split").AsBool());
    EXPECT_THAT(Remaining(), Contains(u"TACO"));
}

TEST_F(GridTest, AHiddenWordFoundAtOnceKeepsItsMasksUntilItsLettersLand) {
    level.HiddenWordIndexes = {3};
    Open();
    CloseTooltip("Foreground/MessageBox/GotItButton");
    const std::span<WordLetterExposer* const> letters = Entry(u"TACO").LetterExposers();
    // The span holds pointers to the live letters, so the checks further down see their later
    // states without fetching them again.
    EXPECT_THAT(letters, Each(Pointee(Property(&WordLetterExposer::Status, WordLetterStatus::Hidden))));

    WordLetterExposer& first = *letters.front();
    const std::vector<std::pair<WordLetterStatus, std::string>> refused{
        {WordLetterStatus::Unknown, "Setting status to unknown !"},
        {static_cast<WordLetterStatus>(5), "value"},
    };
    // Unknown and a value outside the enumeration are refused with different messages, and after
    // either one the letter is still hidden.
    for (const auto& [status, error] : refused) {
        EXPECT_THAT([&] { first.SetStatus(status); }, ThrowsMessage<std::exception>(StrEq(error)));
        EXPECT_EQ(first.Status(), WordLetterStatus::Hidden);
    }

    Trace("TACO");
    Wait(0.1);
    // A tenth of a second in, the letters are still on their way: the state has changed but the
    // masks must stay until they land.
    EXPECT_THAT(letters,
                Each(Pointee(Property(&WordLetterExposer::State, WordLetterState::DeactivatedWhileBeingFound))));
    EXPECT_EQ(Listed(u"TACO"), "....");
    Wait(3);
    EXPECT_THAT(letters, Each(Pointee(Property(&WordLetterExposer::State, WordLetterState::Revealed))));
    EXPECT_TRUE(Entry(u"TACO").Get("found").AsBool());
}

TEST_F(GridTest, AWordLetterTakesEveryStateWithItsLookAndRefusesAnImpossibleOne) {
    level.HiddenWordIndexes = {3};
    Open();
    CloseTooltip("Foreground/MessageBox/GotItButton");
    WordLetterExposer& letter = *Entry(u"TACO").LetterExposers().front();
    const auto look = [&letter] { return std::pair{letter.Get("masked").AsBool(), letter.IsActiveInHierarchy()}; };
    // A letter of a split word: the dash and the empty tile mask it, and one being found keeps its look.
    const std::vector<std::tuple<WordLetterState, bool, bool>> rows{
        {WordLetterState::Invisible, true, true}, {WordLetterState::Hinted, false, true},
        {WordLetterState::Hidden, true, true},    {WordLetterState::DeactivatedWhileBeingFound, true, true},
        {WordLetterState::Revealed, false, true}, {WordLetterState::Deactivated, false, true},
        {WordLetterState::InPool, false, false},
    };
    // The order matters: DeactivatedWhileBeingFound follows Hidden and keeps its mask. After
    // Hinted it would have kept an unmasked letter instead.
    for (const auto& [state, masked, shown] : rows) {
        letter.SetState(state);
        EXPECT_EQ(letter.State(), state) << EnumName(state);
        EXPECT_EQ(look(), std::pair(masked, shown)) << EnumName(state);
    }

    ExpectImpossibleStateRefused(letter, {WordLetterState::InPool, WordLetterState::Hidden}, look);
}

TEST_F(GridTest, AGoldenWordPaysItsCoinsIntoTheChestAndRulesOutMoons) {
    // Index 2 is GOLD.
    level.GoldenWordIndexes = {2};
    levelIndex = 18;
    moonMission.running = true;
    Open();
    const auto playUntilIdle = [this] {
        // Waits up to four seconds for the game to come to rest and closes one tooltip each time
        // it does not, three at most, so it works whether or not tooltips appear.
        for (int tooltips = 0; tooltips < 3 && !StepUntil([this] { return IsIdle(); }, 4); ++tooltips)
            CloseTooltip("TreasureChest/Tooltip/Button");
    };
    playUntilIdle();
    EXPECT_EQ(Listed(u"GOLD"), "G...");
    // TACO has four letters, long enough for moons, and the mission is running; it shows in full
    // because the level already has a golden word.
    EXPECT_EQ(Listed(u"TACO"), "TACO");

    const auto& balances = Resolve<economy::ICurrenciesCurrentValueController>();
    const int before = balances.Balance(economy::CurrencyType::Safe);
    Trace("GOLD");
    playUntilIdle();
    // Three coins, as many as the letters that were covered in G...
    EXPECT_EQ(balances.Balance(economy::CurrencyType::Safe), before + 3);
    EXPECT_EQ(Listed(u"GOLD"), "GOLD");
}

TEST_F(GridTest, TheMoonWordSurvivesARestartAndGivesItsMoonsOnce) {
    // Without TACO, GOLD is the one word long enough to carry moons, so the test knows where they
    // will be.
    level.Words.pop_back();
    moonMission.running = true;
    Open();
    EXPECT_EQ(Listed(u"GOLD"), "G...") << "the only word of four to seven letters";
    Find("CAT");

    Open();
    // After the restart the moons must still be on the same word, neither gone nor moved.
    EXPECT_EQ(Listed(u"GOLD"), "G...");
    {
        // The inner scope ends the recording before the next Open replaces the game whose signal
        // it listens to.
        const Recorder moons(Resolve<IObservable<meta::CrescentMoonCollectedSignal>>());
        Find("GOLD");
        EXPECT_EQ(moons.Values.size(), 3U);
    }

    Open();
    // GOLD was found before this restart, so its moons must not come back to be collected again.
    EXPECT_THAT(Entry(u"GOLD").LettersWith(WordLetterStatus::CrescentMoon), IsEmpty());
}

TEST_F(GridTest, TheDailyGridHasNoSpecialWordsAndResumes) {
    level.HiddenWordIndexes = {3};
    levelType = levels::LevelType::DailyPuzzle;
    Open();
    EXPECT_EQ(Resolve<ICurrentGameplayService>().CurrentGameplayType().Value(), GameplayEnum::DailyPuzzleGrid);
    // The level does name TACO as hidden, yet the daily grid shows it in full.
    EXPECT_EQ(Listed(u"TACO"), "TACO");
    // The fixture's date, written as month, day and year.
    EXPECT_TRUE(Shows("03/01/2027"));
    EXPECT_TRUE(Shows("0/5")) << "bonus words count here too";
    Find("COW");

    Open();
    // COW stays found after the restart, so the daily grid saves its progress as well.
    EXPECT_THAT(Remaining(), ElementsAre(u"CAT", u"GOLD", u"TACO"));
}

TEST_F(GridTest, TheTutorialAllowsOnlyItsWordAndEndsWithTheWords) {
    // Leaves out TACO and puts CAT last, so the tutorial's first word is not simply the first in
    // the list.
    level.Words = {level.Words[1], level.Words[2], level.Words[0]};
    levelIndex = 1;
    Open();

    // Leaving in the middle of it must not lock the next grid.
    Resolve<IGameplayReset>(GameplayEnum::ClassicGrid).Reset();
    // The tutorial holds the game busy; a reset in the middle has to release it.
    EXPECT_TRUE(IsIdle());
    Open();

    // The tutorial wants CAT first, so COW and GOLD are traced in vain, and the trace of CATS is
    // held at its third letter and finds CAT.
    for (const std::string word : {"COW", "GOLD", "CATS"}) Find(word);
    EXPECT_THAT(Remaining(), ElementsAre(u"COW", u"GOLD")) << "CATS stops at the end of CAT";
    // GOLD is next and runs from right to left, which this lesson explains.
    EXPECT_TRUE(Shows("backwards"));
    Find("GOLD");
    Find("COW");
    Until("EndGameMenu");
}

TEST_F(GridTest, TheTutorialsHoleFollowsTheGridWhenItMoves) {
    levelIndex = 1;
    Open();
    const Node hole = Item("Foreground/Controllable/GreyZone").Find("zone");
    // The distance from the hole to the middle letter of CAT is kept rather than a position, since
    // both move when the grid does.
    const Vec2 offset = hole.Position() - Tile(1, 0).Position();

    // A narrower grid is laid out anew, so its tiles shift; the hole has two frames to follow.
    Item(WordSearchGridGameplayExposer::BindingName).Set("width", 300);
    Step(2);
    EXPECT_LT((hole.Position() - Tile(1, 0).Position() - offset).Length(), 1);
}

TEST_F(GridTest, TheTutorialsMessageIsNotReplacedWhileItShows) {
    levelIndex = 1;
    Open();
    ASSERT_TRUE(Shows("start by finding the word"));
    // Asks for a second message while the first is up; the half second gives it time to appear if
    // it were going to.
    Resolve<WordSearchGridTutorialsService>().ShowTutorialMessageZone("Another lesson");
    Wait(0.5);
    EXPECT_TRUE(Shows("start by finding the word"));
    EXPECT_FALSE(Shows("Another lesson"));
}

TEST_F(GridTest, TheAutomaticPlayFinishesTheGrid) {
    Open();
    // Switched on once the level is open, so it has to take over a grid already in play and find
    // the words without a touch.
    Resolve<ReactiveProperty<debug::AutomaticPlayConfig>>().Set({.Enabled = true});
    Until("EndGameMenu");
}

TEST_F(GridTest, TheLargestGridAndItsWordsFitEveryWindow) {
    level.GridWidth = level.GridHeight = 10;
    // Every cell starts as M, a wide letter, which makes the words hard to fit.
    level.LettersInLine = std::u16string(100, u'M');
    level.Words.clear();
    for (int row = 0; row < 10; ++row) {
        // The first letter runs from A to J down the rows, so the ten words differ: row 2 is C
        // followed by nine M. Words are looked up by their text, so they must not repeat.
        level.LettersInLine[row * 10] = u'A' + row;
        level.Words.push_back({level.LettersInLine.substr(row * 10, 10), {0, row}, {1, 0}});
    }
    for (const Vec2 size : {Vec2{540, 960}, {540, 1260}, {768, 1024}}) {
        Options.Size = size;
        Open();
        // World heights grow upward while rows count downward, so the lowest corner comes from the
        // bottom left tile and the highest from the top right one.
        const Rect board{Tile(0, 9).WorldRect().Min, Tile(9, 0).WorldRect().Max};
        const Rect zone = Item(WordSearchGridGameplayExposer::BindingName).WorldRect();
        EXPECT_TRUE(zone.Contains(board.Min) && zone.Contains(board.Max));
        // Fitting alone could be met by a tiny board, so the width has a lower bound too.
        EXPECT_GT(board.Size().X, 440);

        const Rect card = Item(WordSearchGridWordController::BindingName).WorldRect();
        for (const levels::LevelWord& word : level.Words) {
            const Rect entry = Entry(word.Word).WorldRect();
            EXPECT_TRUE(card.Contains(entry.Min) && card.Contains(entry.Max));
        }
    }
}

TEST_F(GridTest, ASmallGridAndAFewWordsAreAsLargeAsTheirZonesAllow) {
    level = {.LettersInLine =
                 u"CATX"
                 u"DOGZ",
             .SubTheme = "Test",
             .Words = {{u"CAT", {0, 0}, {1, 0}}, {u"DOG", {0, 1}, {1, 0}}},
             .GridWidth = 4,
             .GridHeight = 2};
    Open();
    const Node grid = Item(WordSearchGridGameplayExposer::BindingName);
    // The padding is taken off on both sides, hence twice in each direction.
    const Vec2 room = grid.WorldRect().Size() - Vec2{2, 2} * grid.Get("padding").AsNumber();
    const Vec2 board = Rect{Tile(0, 1).WorldRect().Min, Tile(3, 0).WorldRect().Max}.Size();
    // The board keeps its shape, so just one direction has to fill its room; the larger of the two
    // ratios is the one that must reach 1.
    EXPECT_NEAR(std::max(board.X / room.X, board.Y / room.Y), 1, 0.01);

    // Both words share one row, half as tall as the card's room.
    const double rowRoom = Item(WordSearchGridWordController::BindingName).Find("words").Size().Y;
    for (const std::u16string word : {u"CAT", u"DOG"}) {
        EXPECT_NEAR(Entry(word).WorldRect().Size().Y, rowRoom / 2, 0.5);
    }
}

TEST_F(GridTest, TheWordsCardShowsWhileTheGridIsUp) {
    // Looks the node up at each call, so it gives the opacity of that moment and can be made
    // before the game is open.
    const auto card = [this] { return Item(WordSearchGridWordController::BindingName).Find("background").Alpha(); };
    Open();
    EXPECT_EQ(card(), 1);

    for (const std::string_view word : {"CAT", "COW", "GOLD"}) Find(word);
    // The last word ends the grid, so the test waits for the end menu instead of a fixed time.
    Trace("TACO");
    Until("EndGameMenu");
    EXPECT_EQ(card(), 0);
}

TEST(GridSaveTest, ASaveThatCannotBeSetUpIsRefused) {
    const levels::LevelConfigData level = SmallLevel();
    // A sound save at its limits: the words are in another order than in the level, the hints 0
    // and 3 are the first and last letters of TACO, and colour 11 is the last in a palette of 12.
    const GridSaveData sound{
        level.LettersInLine,
        {{.Word = u"TACO", .HintedCharIndexes = {0, 3}}, {u"GOLD"}, {u"COW"}, {.Word = u"CAT", .ColorIndex = 11}},
        6,
        5};
    EXPECT_TRUE(FitsLevel(sound, level, 12));

    const std::map<std::string, void (*)(GridSaveData&)> damages{
        {"another letter", [](GridSaveData& save) { save.GridLetters[7] = u'A'; }},
        {"another size", [](GridSaveData& save) { std::swap(save.GridWidth, save.GridHeight); }},
        {"a word twice", [](GridSaveData& save) { save.GridWords[1].Word = u"COW"; }},
        {"a word too many", [](GridSaveData& save) { save.GridWords.push_back({u"CATS"}); }},
        {"a letter past the word", [](GridSaveData& save) { save.GridWords[0].HintedCharIndexes = {4}; }},
        {"a letter before the word", [](GridSaveData& save) { save.GridWords[0].HintedCharIndexes = {-1}; }},
        {"a colour past the palette", [](GridSaveData& save) { save.GridWords[3].ColorIndex = 12; }},
    };
    // Each damage goes on a fresh copy of the sound save, so a refusal can come only from that one
    // change. Some keep the totals right: the swapped size still has 30 cells, and the word given
    // twice leaves four entries.
    for (const auto& [name, damage] : damages) {
        GridSaveData save = sound;
        damage(save);
        EXPECT_FALSE(FitsLevel(save, level, 12)) << name;
    }
    // A null where a list belongs is refused while reading the JSON, before any comparison with
    // the level.
    EXPECT_THROW(DeserializeJson<GridSaveData>(R"({"GridWords": [{"Word": "CAT", "HintedCharIndexes": null}]})"),
                 JsonException);
}

}  // namespace
}  // namespace tessary::gameplay
