/*
 * Plays quizzes through the running game, from the unlock or the finished level to the gift, and
 * compares the screen, the coin balance and the saved entries with what is expected. A test first
 * edits Files and Options, which take effect at the next Launch, then drives the menus by node
 * path. The fixture's helpers either set up a state directly (level, coins, a paid unlock) or read
 * the screen back. A quiz is a run of consecutive bank questions, four unless the configuration
 * says otherwise, and its state is kept per quiz index in a save file for the language.
 */
#include <gmock/gmock.h>

#include <set>

#include "analytics/testing/recorded_events.h"
#include "ingame/flow/current_level.h"
#include "meta/quiz/internal/quiz_controller.h"
#include "meta/quiz/internal/quiz_menu_controller.h"
#include "meta/quiz/internal/quiz_save_controller.h"
#include "meta/tests/edited_content_test.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/preference_store.h"
#include "platform/testing/frame_test.h"
#include "platform/text/strings.h"

namespace tessary::meta {
namespace {

using enum economy::CurrencyType;
using enum QuizEntryState;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr const char* Bank = "data/quiz/en_US.json";
constexpr const char* Rewards = "data/rewards/QuizRewards.json";
constexpr const char* FactButton = "QuizMenu/DidYouKnow/ForegroundButton";
constexpr const char* LeaveButton = "QuizMenu/BottomButtonContainer/SkipButton";
constexpr const char* ContinueButton = "QuizMenu/BottomButtonContainer/ContinueButton";
constexpr const char* TryAgainButton = "QuizMenu/BottomButtonContainer/TryAgainButton";

/// Questions without facts, whose second answer is the right one.
std::string BankOf(int questions) {
    // RightAnswer counts from 0, so the b answers are right. Each question has a single blank,
    // which matches answers that have no slash in them.
    QuizConfiguration bank;
    for (int i = 1; i <= questions; ++i) {
        bank.QuizEntries.push_back({.Index = i,
                                    .Id = Format("q{0}", i),
                                    .Category = "",
                                    .Question = "It is {0}.",
                                    .DidYouKnow = "",
                                    .RightAnswer = 1,
                                    .Answers = {Format("a{0}", i), Format("b{0}", i), Format("c{0}", i)}});
    }
    return SerializeJson(bank);
}

class QuizTest : public EditedContentTest {
protected:
    // With one entry in the table, a draw can have only one outcome. It is set before the test
    // body runs, so a test can still replace it ahead of Launch.
    QuizTest() { Files[Rewards] = R"({"rws":[{"pc":1,"rw":{"rt":1,"rc":{"ct":1,"ca":70}}}]})"; }

    IQuizProgressionService& Progression() const { return Resolve<IQuizProgressionService>(); }
    IDebugConsoleQuizController& Editor() const { return Resolve<IDebugConsoleQuizController>(); }
    std::vector<QuizEntrySave> Saved() const { return Resolve<IQuizSaveController>().Load().Entries; }
    // Moves the player's save to a level without playing there. It can also go back down, as the
    // test of the quiz order does.
    void Reach(int level) const {
        Resolve<IReadOnlyReactiveProperty<levels::CurrentUserSaveData>>().Value().UserSaveData->ForceLastCompletedLevel(
            level, "");
    }
    // Book takes a change and not a total, so the difference is booked: from 100 coins,
    // SetCoins(24) books -76.
    void SetCoins(int coins) const { Book(Coins, coins - Balance(Coins)); }

    // Sets the balance to the price plus coinsLeft, so that exactly coinsLeft remains once the
    // quiz is paid for. An earlier balance is overwritten.
    void Unlock(int quiz, int coinsLeft = 0) {
        SetCoins(PayQuizAmount::UnlockQuiz + coinsLeft);
        Resolve<IQuizPaidController>().TryToPay(quiz, QuizPaidReason::UnlockQuiz);
        Until("QuizMenu");
    }
    int LevelIndex() const { return Resolve<ingame::CurrentLevelConfigProvider>().Level().LevelIndex(); }
    std::string Question() const { return Item("QuizMenu/Question").Get("text").AsString(); }
    // As far as the bar shows, the gain included.
    double Fill() const { return Item("QuizMenu/ProgressBar").Find("bar").Get("gain").AsNumber(); }
    // The answers in the order of the buttons, which can differ from their order in the bank.
    std::vector<std::string> Answers() const {
        std::vector<std::string> answers;
        for (const Node& button : Item("QuizScreen").FindAll("answerButtons"))
            answers.push_back(button.Get("answer").AsString());
        return answers;
    }
};

TEST_F(QuizTest, ComesAfterLevel20AndPaysItsGiftBeforeLevel21) {
    Launch();
    SkipToLevel(20);
    Play(1);
    Tap("EndGameMenu/NextLevelButton");
    Until("QuizMenu");
    const int coins = Balance(Coins);
    // Records from before the first question, so the single reward expected at the end also rules
    // out an earlier one.
    const Recorder rewards(Resolve<economy::ICurrencyUpdateStream>());

    Until("QuizJingleMenu/Countdown");
    Wait(4.5);
    EXPECT_TRUE(Shows("1"));
    // During the countdown the quiz screen itself stays hidden.
    EXPECT_FALSE(IsVisible("QuizMenuContainer"));
    for (const QuizEntry& entry : Progression().GetQuizEntries(0)) {
        // Checked ahead of each answer: passing a question pays nothing, the gift comes after the
        // last one.
        EXPECT_EQ(Balance(Coins), coins);
        Answer(true);
        EXPECT_FALSE(Item("QuizScreen").TryFind("jingle")) << "it went once the first question showed";
        Until(FactButton);
        EXPECT_TRUE(Shows(entry.DidYouKnow));
        Tap(FactButton);
    }
    PlayUntil("InGame/Header");
    Until("InGameMenu");

    // Stops the test here if nothing was recorded, as the next check reads the first element.
    ASSERT_EQ(rewards.Values.size(), 1);
    EXPECT_EQ(rewards.Values[0].Reason, economy::CurrencyUpdateReason::EarnFromQuiz);
    EXPECT_EQ(LevelIndex(), 21);
    // The third field, Paid, stays false because this quiz came with the level and was not bought.
    EXPECT_THAT(Saved(), ElementsAre(QuizEntrySave{0, Rewarded}));
    EXPECT_THAT(Item("QuizMenu/Stage").Children(), IsEmpty());
}

TEST_F(QuizTest, ContinuingWithoutCoinsVisitsTheShopAndComesBackToTheSameQuestion) {
    Files[Bank] = BankOf(4);
    Launch();
    // Continuing costs 25, so 24 is one coin short and 25 later pays for it exactly.
    Unlock(0, 24);
    Answer(false);
    TapWhenReady(ContinueButton);
    // The text with the wrong answer filled in, kept to show that the trip to the shop leaves the
    // question as it was.
    const std::string wrong = Question();
    Until("ShopMenu");
    EXPECT_FALSE(IsVisible(ContinueButton));
    EXPECT_EQ(Balance(Coins), 24);

    SetCoins(25);
    Back();
    Until("QuizMenu");
    EXPECT_EQ(Question(), wrong);
    TapWhenReady(ContinueButton);
    Wait(0.3);
    EXPECT_EQ(Balance(Coins), 0);
    // Paying fills in the right answer, b1, in the colour of a right one.
    EXPECT_THAT(Question(), HasSubstr(R"(#00BD81">b1)"));

    // The continued question counts as passed, so failing the second one shows 1 of 4.
    Answer(false);
    EXPECT_TRUE(Shows("1/4"));
    TapWhenReady(LeaveButton);
    Until("SplashMenu");
    EXPECT_THAT(Saved(), ElementsAre(QuizEntrySave{0, SkippedOrNotFinished, true}));
    EXPECT_EQ(Balance(Coins), 0);
}

// Two requests compete here: the refused continue opens the shop, and the tap on leave ends the
// quiz. The shop still opens, but closing it must lead to the splash menu and not back to a
// question that was already left.
TEST_F(QuizTest, AQuizLeftAsTheShopOpensLeadsOnOnceTheShopCloses) {
    Files[Bank] = BankOf(4);
    Launch();
    Unlock(0, 24);
    Answer(false);
    TapWhenReady(ContinueButton);
    // In the same moment as the refused continue, before the shop covers the quiz.
    Tap(LeaveButton);
    Until("ShopMenu");
    TapWhenReady("ShopMenu/BackButton");
    Until("SplashMenu");
    EXPECT_THAT(Saved(), ElementsAre(QuizEntrySave{0, SkippedOrNotFinished, true}));
    EXPECT_THAT(Item("QuizMenu/Stage").Children(), IsEmpty());
}

TEST_F(QuizTest, AStepThatFailsLeavesTheQuizAndTheNextOneStillPlays) {
    Files[Bank] = BankOf(4);
    Launch();
    Unlock(0);
    Until("QuizJingleMenu/Countdown");
    // Gone under the countdown, the screen has nowhere to show the first question.
    Resolve<QuizMenuExposerProvider>().ReleaseScene();
    Until("SplashMenu");
    // The failed step is reported once, and the quiz ends at the splash menu instead of hanging.
    EXPECT_THAT(TakeErrors(), testing::SizeIs(1));

    // Unlocking the same quiz again shows that the failure left nothing behind that blocks the
    // next run.
    Unlock(0);
    Answer(true);
    Wait(0.5);
    EXPECT_THAT(Question(), HasSubstr(R"(#00BD81">b1)"));
}

// The bar has one step fewer than there are questions, so four questions make thirds. After the
// second right answer, value stands at 1/3, where the bar was, and gain at 2/3, where it now ends.
TEST_F(QuizTest, TheBarShowsTheQuestionJustPassedInItsOwnColour) {
    Files[Bank] = BankOf(4);
    Launch();
    Unlock(0);
    const Node bar = Item("QuizMenu/ProgressBar").Find("bar");
    for (int passed = 1; passed <= 2; ++passed) {
        Answer(true);
        Wait(2);
        EXPECT_NEAR(bar.Get("value").AsNumber(), (passed - 1) / 3.0, 1e-9) << passed;
        EXPECT_NEAR(bar.Get("gain").AsNumber(), passed / 3.0, 1e-9) << passed;
    }
    EXPECT_TRUE(Shows("2/4"));
}

TEST_F(QuizTest, AStateOutsideItsListIsRefused) {
    Launch();
    Unlock(0);
    Until("QuizMenu/AnswerButtonContainer/AnswerButton0");
    // Turns the outcome into text: the message of an out_of_range error, or "accepted" if nothing
    // was thrown. Another kind of exception passes through and fails the test.
    const auto refusal = [](const std::function<void()>& setting) {
        try {
            setting();
        } catch (const std::out_of_range& error) {
            return std::string(error.what());
        }
        return std::string("accepted");
    };
    const auto& button = Item("QuizMenu/AnswerButtonContainer/AnswerButton0").Component<QuizAnswerButtonExposer>();
    const auto& bar = Item("QuizMenu/ProgressBar").Component<QuizProgressBarExposer>();
    // One value above the list and one below it, so both ends of the range check are covered.
    EXPECT_EQ(refusal([&] { button.SetState(static_cast<QuizAnswerButtonState>(5)); }), "state");
    EXPECT_EQ(refusal([&] { bar.SetMarkerState(static_cast<QuizCheckMarkerState>(-1)); }), "state");
    EXPECT_EQ(refusal([&] { button.SetState(QuizAnswerButtonState::Incorrect); }), "accepted");
}

// Runs on the shipped bank, because the last step waits for a fact and the questions of BankOf
// have none.
TEST_F(QuizTest, OnlyAVideoWatchedToItsEndGivesAnotherTry) {
    Options.Config["ad_video_service_in_game_min_level_completed_to_fetch"] = "0";
    Launch();
    Unlock(0);
    Answer(false);
    const std::vector<std::string> order = Answers();

    TapWhenReady(TryAgainButton);
    TapWhenReady("DesktopAd/CloseButton");
    // Closing the video early gives nothing: the marker is still crossed after this wait.
    Wait(6);
    EXPECT_EQ(Item("QuizMenu/Marker").Get("status").AsString(), "Crossed");

    TapWhenReady(TryAgainButton);
    Wait(8);
    EXPECT_EQ(Item("QuizMenu/Marker").Get("status").AsString(), "Blank");
    EXPECT_THAT(Question(), HasSubstr("_____"));
    // The retry clears the blank but keeps the answers on the same buttons.
    EXPECT_EQ(Answers(), order);
    Answer(true);
    Until(FactButton);
}

TEST_F(QuizTest, AQuizOfOneQuestionCanPayADiscountButOnlyOnce) {
    Options.Config["quiz_question_count"] = "1";
    Files[Bank] = BankOf(1);
    // The first entry is refused while loading, which gives the one error below, so the draw can
    // only land on the second, the discount.
    Files[Rewards] = R"({"rws":[{"pc":9,"rw":{"rt":2,"rc":{"id":3}}},{"pc":1,"rw":{"rt":4,"rc":{"t":2,"d":20}}}]})";
    Launch();
    EXPECT_THAT(TakeErrors(), ElementsAre("Invalid reward in quiz reward config"));
    const Recorder discounts(Resolve<IObservable<economy::NewTimedDiscount>>());

    Unlock(0);
    Answer(true);
    // Steps counted as questions minus one would be zero here. The bar is expected to start at 0
    // and fill to 1 all the same.
    EXPECT_EQ(Fill(), 0);
    Wait(1.6);
    EXPECT_EQ(Fill(), 1);
    PlayUntil("SplashMenu/PlayButton");
    Until("SplashMenu");

    // The same quiz played again announces that its gift is already won, and the number of
    // discounts stays at one.
    Unlock(0);
    EXPECT_THAT(Item("QuizJingleMenu/OnBoardingText").Get("text").AsString(), HasSubstr("already won"));
    Answer(true);
    Until("SplashMenu");
    EXPECT_EQ(discounts.Values.size(), 1);
    EXPECT_THAT(Saved(), ElementsAre(QuizEntrySave{0, Rewarded, true}));
}

TEST_F(QuizTest, UnlockingNeedsItsPrice) {
    // Pays by hand instead of through Unlock, which would first supply the full price. A refused
    // payment takes no coins and writes no save entry.
    Launch();
    SetCoins(99);
    Resolve<IQuizPaidController>().TryToPay(3, QuizPaidReason::UnlockQuiz);
    Until("ShopMenu");
    EXPECT_EQ(Balance(Coins), 99);
    EXPECT_THAT(Saved(), IsEmpty());
}

TEST_F(QuizTest, ThePlayerGetsOutOfAQuizWithoutQuestionsOrRewards) {
    Options.Config["quiz_question_count"] = "1";
    Files[Bank] = BankOf(1);
    Files[Rewards] = "{";
    Launch();
    EXPECT_THAT(TakeErrors(), ElementsAre("Failed to Initialize Quiz Rewards config."));

    // With one question per quiz, quiz 5 starts at question 5 * 1 + 1 = 6, which a bank of one
    // does not have. Its id is then empty.
    Unlock(5);
    EXPECT_EQ(Progression().GetQuizId(5), "");
    Until("SplashMenu");
    // Each leaves open how many times the shortage is reported.
    EXPECT_THAT(TakeErrors(), testing::Each("Insufficient quiz entries found for Quiz Menu #5 starting with Id6"));

    Unlock(0);
    Answer(true);
    Until("SplashMenu");
    // Quiz 0 was answered in full, but without a reward table it cannot become Rewarded. Entries
    // come in order of index, although quiz 5 was unlocked first.
    EXPECT_THAT(Saved(), ElementsAre(QuizEntrySave{0, SkippedOrNotFinished, true},
                                     QuizEntrySave{5, SkippedOrNotFinished, true}));
}

TEST_F(QuizTest, AScreenThatCannotBeMadeLeadsToTheNextLevel) {
    Options.Config["quiz_min_level"] = "1";
    Launch();
    Play(1);
    // Loading the scene ahead of time makes the quiz's own load fail, and the player goes on to
    // level 2.
    Resolve<QuizMenuExposerProvider>().LoadScene();
    Tap("EndGameMenu/NextLevelButton");
    Until("InGameMenu");
    EXPECT_EQ(LevelIndex(), 2);
    EXPECT_THAT(TakeErrors(), ElementsAre("Try to load scene when it already loaded"));
}

TEST_F(QuizTest, ADamagedBankOffersNoQuizAndLeavesTheSaveAlone) {
    Launch();
    // Done while the bank is still good, so that there is a saved entry for the damaged bank to
    // leave alone.
    Editor().SetQuizRewarded(0, false);
    Files[Bank] = "[";
    Launch();
    EXPECT_THAT(TakeErrors(), ElementsAre("Error loading quiz configuration !", HasSubstr("Loading quiz error: ")));
    // Level 20 is where the first quiz normally comes, so the level is not what holds it back.
    Reach(20);
    EXPECT_FALSE(Progression().ShouldShowQuizMenuAfterLevelIndex(20));
    EXPECT_THAT(Saved(), ElementsAre(QuizEntrySave{0, SkippedOrNotFinished}));
}

TEST_F(QuizTest, OtherLanguagesHaveNone) {
    // A language without a bank. Progression then has no value at all, rather than one of zero.
    Options.Locale = "pt_BR";
    Launch();
    Reach(20);
    EXPECT_EQ(Resolve<IQuizAvailableService>().QuizAvailable(), false);
    EXPECT_EQ(Progression().GetNextQuizToUnlockProgression(), std::nullopt);
}

TEST_F(QuizTest, NewQuizzesComeFirstThenUnfinishedOnesInTurn) {
    // At four questions a quiz, 37 make nine quizzes, 0 to 8, with one question left over.
    Files[Bank] = BankOf(37);
    Launch();
    Reach(19);
    // Levels done, levels needed, and the level of the next quiz. The first comes at 20 and the
    // next ones every 10: at level 23, 3 of the 10 levels towards 30 are done.
    EXPECT_EQ(Progression().GetNextQuizToUnlockProgression(), (QuizProgression{19, 20, 20}));
    EXPECT_FALSE(Progression().ShouldShowQuizMenuAfterLevelIndex(10));
    Reach(23);
    EXPECT_EQ(Progression().GetNextQuizToUnlockProgression(), (QuizProgression{3, 10, 30}));
    EXPECT_TRUE(Progression().ShouldShowQuizMenuAfterLevelIndex(40));
    EXPECT_FALSE(Progression().ShouldShowQuizMenuAfterLevelIndex(25));

    Editor().SetNbQuizCompleted(4);
    EXPECT_EQ(Progression().GetNextQuizIndexToUnlock(), 4);
    // Quiz 4 starts at question 4 * 4 + 1 = 17.
    EXPECT_EQ(Progression().GetQuizId(4), "q17-q18-q19-q20");

    Editor().SetNbQuizCompleted(9);
    EXPECT_EQ(Progression().GetNextQuizIndexToUnlock(), std::nullopt);
    EXPECT_FALSE(Progression().ShouldShowQuizMenuAfterLevelIndex(40));

    Editor().SetQuizRewarded(5, false);
    Editor().SetQuizRewarded(2, false);
    // With 2 and 5 unfinished, the expected picks alternate with the tens of the level: 47 gives
    // 4, even, so quiz 2; 35 gives 3, odd, so quiz 5; 5 gives 0, so quiz 2 again.
    for (const auto& [level, quiz] : {std::pair(47, 2), {35, 5}, {5, 2}}) {
        Reach(level);
        EXPECT_EQ(Progression().GetNextQuizIndexToUnlock(), quiz) << level;
    }
}

TEST_F(QuizTest, TheIndexOfEarlierVersionsMovesIntoTheSaveFile) {
    Launch();
    Editor().SetNbQuizCompleted(1);
    // Written between two launches, since the move happens while launching. The key is gone
    // afterwards, so the old index is not applied a second time.
    PrefsHelper::SetAndSaveInt("quiz_progression_index_en_US", 1);
    Launch();
    EXPECT_FALSE(PreferenceStore::HasKey("quiz_progression_index_en_US"));
    // Compares the whole text, so renaming or reordering the saved fields breaks this test as well
    // as existing saves.
    EXPECT_EQ(Resolve<framework::IIoService>()
                  .SafeReadText(PersistentDataPath("quizSaveData-en_US.json"), false)
                  .UnsafeUnwrap(),
              R"({"Entries":[{"QuizIndex":0,"State":1,"Paid":false},{"QuizIndex":1,"State":2,"Paid":false}]})");
}

TEST_F(QuizTest, ADamagedSaveIsNamedKeptAsideAndStartedAfresh) {
    Launch();
    const std::string path = PersistentDataPath("quizSaveData-en_US.json");
    // Well-formed JSON with a wrong type inside, so it is the reading of the fields that fails and
    // not the parsing.
    const std::string damaged = R"({"Entries":[{"QuizIndex":"first","State":2,"Paid":false}]})";
    ReplaceFile(path, damaged);
    Launch();
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("\"" + path + "\""), HasSubstr("Expected an integer"))));
    EXPECT_TRUE(Saved().empty());
    EXPECT_EQ(ReadFile(path + ".damaged"), damaged);
}

TEST_F(QuizTest, AnalyticsHearTheAnswersPlaceInTheBank) {
    Options.Config["quiz_question_count"] = "2";
    Files[Bank] = BankOf(4);
    Launch();
    // Declared ahead of the container, so it is destroyed after the controller that logs into it.
    analytics::RecordedEvents events;
    Container reporting(&GetEngine().SceneContainer());
    reporting.BindInstance<analytics::IEventLogger>(events);
    reporting.BindSubject<framework::FirebaseTagInitializedInfo>();
    BindController<QuizTagController>(reporting);
    reporting.Initialize();
    reporting.Resolve<Subject<framework::FirebaseTagInitializedInfo>>().OnNext();

    Unlock(1);
    Answer(true);
    // The game start, the first question's start and end, and the second question's start. Only
    // after the fourth line is the second question ready for its answer.
    ASSERT_TRUE(StepUntil([&] { return events.Lines.size() == 4; }));
    // Taps c4 wherever it is shown. The list is passed in once so that both iterators belong to
    // the same vector. Analytics must still report C, its place in the bank, and not the button's
    // place.
    Tap(Format("QuizMenu/AnswerButtonContainer/AnswerButton{0}",
               [](auto answers) { return std::ranges::find(answers, "c4") - answers.begin(); }(Answers())));
    TapWhenReady(LeaveButton);
    Until("SplashMenu");
    const std::string level = " level_id=q3-q4 level_index=1 ";
    EXPECT_THAT(
        events.Lines,
        ElementsAre(
            "GameStarted q3-q4 1 quiz",
            "CustomEvent question_started false question_id=q3" + level + "lattice_type=quiz",
            "CustomEvent question_ended false question_id=q3" + level + "response=B status=right lattice_type=quiz",
            "CustomEvent question_started false question_id=q4" + level + "lattice_type=quiz",
            "CustomEvent question_ended false question_id=q4" + level + "response=C status=quit lattice_type=quiz",
            "GameEnded q3-q4 1 quiz 1"));
    reporting.Dispose();
}

TEST_F(QuizTest, TheShippedBanksAndRewardsAreWhole) {
    // Drops the fixture's reward table too, so the shipped one is read.
    Files.clear();
    Launch();
    std::set<economy::Rewardable> drawn;
    // The set keeps each different reward once. With 500 draws, even a reward with a chance of 2%
    // is missed only about once in 25,000 runs.
    for (int i = 0; i < 500; ++i) drawn.insert(Resolve<QuizRewardTable>().Draw());
    EXPECT_EQ(drawn.size(), 9);

    for (const char* language : {"en_US", "fr_FR", "it_IT", "de_DE"}) {
        const auto bank =
            DeserializeJson<QuizConfiguration>(Resolve<IAssets>().Read(Format("data/quiz/{0}.json", language)).value());
        // A multiple of four leaves no quiz short of questions.
        EXPECT_TRUE(bank.QuizEntries.size() >= 120 && bank.QuizEntries.size() % 4 == 0) << language;
        int index = 0;
        for (const QuizEntry& entry : bank.QuizEntries) {
            SCOPED_TRACE(entry.Id);
            EXPECT_EQ(entry.Index, ++index);
            // A repeated answer would shrink the set below the number of buttons.
            EXPECT_EQ(std::set(entry.Answers.begin(), entry.Answers.end()).size(), QuizAnswerButtonCount);
            EXPECT_GE(QuizQuestion{entry}.RightButton(), 0);
            EXPECT_NE(entry.DidYouKnow, "");
            // Splitting the question at its braces gives one piece more than there are blanks.
            // "{1} < {0}" gives three pieces, so each answer needs two parts, as in "a / b".
            for (const std::string& answer : entry.Answers)
                EXPECT_EQ(Split(answer, '/').size(), Split(entry.Question, '{').size() - 1);
        }
    }
}

TEST(QuizQuestionTest, EachPartOfAnAnswerGoesIntoItsBlank) {
    // Button 1 carries answer 0, the right one, so its parts are green; button 0 carries answer 1
    // and gets red. Parts are trimmed and placed by number, so "pop" fills {1}, and the text is
    // escaped while the font tags stay markup.
    QuizQuestion question{.Entry = {}, .AnswerOfButton = {1, 0, 2}};
    question.Entry.Question = "{1} < {0}";
    question.Entry.Answers = {"R&B / pop", "a / b", "c / d"};
    EXPECT_EQ(question.WithBlanks(), "_____ &lt; _____");
    EXPECT_EQ(question.WithAnswerOn(1),
              R"(<font color="#00BD81">pop</font> &lt; <font color="#00BD81">R&amp;B</font>)");
    EXPECT_THAT(question.WithAnswerOn(0), HasSubstr(R"(<font color="#FF5B5B">a</font>)"));
}

}  // namespace
}  // namespace tessary::meta
