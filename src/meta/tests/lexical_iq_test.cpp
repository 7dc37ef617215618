/*
 * Tests the Lexical IQ from its formulas up to its popup. Plain tests feed counters into the
 * scoring functions. The others run the game, where played levels become a daily history and
 * all-time totals in the preferences, from which the scores, the best value and the popup texts
 * follow. Two tests run a single controller in a child container with their own subjects, to
 * decide exactly which events it receives. State is carried from one Launch to the next through
 * the preferences, which is how restarts and damaged data are tried.
 */
#include <gmock/gmock.h>

#include "ingame/flow/in_game_signals.h"
#include "levels/catalogue/game_configuration.h"
#include "menus/navigation/level_navigation.h"
#include "meta/iq/internal/lexical_iq_gauge.h"
#include "meta/iq/internal/lexical_iq_history_controller.h"
#include "meta/iq/internal/lexical_iq_profile_popup_controller.h"
#include "meta/iq/internal/lexical_iq_reference_values.h"
#include "meta/tests/edited_content_test.h"
#include "platform/storage/preference_store.h"

namespace tessary::meta {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using History = LexicalIQCurrentUserRecordedValuesHistory;
using Cumulative = LexicalIQCurrentUserRecordedValuesCumulative;

constexpr SigmoidDescriptor Curve{0.05F, 2};
// One curve serves all four scores, so differences between them come from the counters alone.
constexpr LexicalIQCurveValues Curves{Curve, Curve, Curve, Curve};
constexpr const char* CurvesFile = "data/PlayerProfileCurveReferenceValues/en_US/en_US.json";
constexpr const char* CumulativeKey = "LexicalIQRecordedValuesCumulative_en_US";

TEST(LexicalIQScoringTest, EachCounterFeedsItsOwnScore) {
    // One second and no finished game give the least score, 80. The IQ is the mean of the four:
    // (80 + 80 + 95.81 + 138.26) / 4 = 98.52.
    const auto values =
        ComputeCumulativeLexicalIQ({.Duration = 1, .ValidPlays = 90, .BonusWords = 10, .GameEnded = 0}, Curves);
    EXPECT_EQ(values.ScoreBrainActivity, 80);
    EXPECT_EQ(values.ScoreLexicalAgility, 80);
    EXPECT_NEAR(values.ScoreVisualization, 95.81, 0.01);
    EXPECT_NEAR(values.ScoreVocabulary, 138.26, 0.01);
    EXPECT_NEAR(values.LexicalIQ, 98.52, 0.01);
    // The Next values are counters, not scores: put back through the curve they give the next
    // whole point, 81 after 80 and 139 after 138.26.
    EXPECT_NEAR(ComputeValueFromSigmoid(values.NextDuration, Curve), 81, 0.001);
    EXPECT_NEAR(ComputeValueFromSigmoid(values.NextPlays, Curve), 139, 0.001);
}

TEST(LexicalIQScoringTest, TheLastPointHasNoNext) {
    // Inverts the curve to find the duration that yields a given score, so the cases below can be
    // written as scores.
    const auto nextAfter = [](float score) {
        return ComputeCumulativeLexicalIQ({.Duration = ComputeInvertSigmoid(score, Curve)}, Curves).NextDuration;
    };
    // After 199.2 the next whole point would be 200, the upper end of the scale, which is answered
    // with -1. After 198.9 it is 199, which can still be reached.
    EXPECT_EQ(nextAfter(199.2F), -1);
    EXPECT_EQ(nextAfter(198.9F), ComputeInvertSigmoid(199, Curve));
}

TEST(LexicalIQScoringTest, PlacesAScoreInThePopulation) {
    // The values fit a normal distribution with mean 100 and deviation 15: 130 lies two deviations
    // up, with 2.28% above it, and 80 lies one and a third down, with 90.88% above it.
    for (const auto& [iq, top] : {std::pair(80, 0.9088), {100, 0.5}, {130, 0.0228}})
        EXPECT_NEAR(ComputeTopPercentage(iq), top, 1e-4);
    // Here 10 is the median and 2 the deviation of the logarithm, so 10 times e squared lies one
    // deviation up, at 0.8413.
    EXPECT_NEAR(ComputeCumulativeDistributionLogNormal(10 * std::exp(2), 10, 2), 0.8413, 1e-4);
    // A threshold has to lie strictly above the score, so 85 leads to 115; at 200 there is nothing
    // higher and 200 is returned.
    for (const auto& [iq, next] : {std::pair(84.9F, 85), {85, 115}, {145, 200}, {200, 200}})
        EXPECT_EQ(LexicalIQNextThreshold::Above(iq).Value, next);
}

class LexicalIQTest : public EditedContentTest {
protected:
    // Opens the feature from the start; the first test raises the level again to watch it unlock.
    LexicalIQTest() { Options.Config["lexical_iq_availability_min_level"] = "0"; }

    template <class T>
    const T& Current() const {
        // Reads from the game that is running now. Copy whatever has to be compared after another
        // Launch, as the tests do with the best score.
        return Resolve<IReadOnlyReactiveProperty<T>>().Value();
    }
    void OpenPopup() {
        TapWhenReady("SplashMenu/LexicalIQBButton");
        Until("LexicalIQProfile");
        Wait(1.5);
    }
    Value Section(const std::string& type) const { return Item("LexicalIQProfile/" + type).Get("section"); }
};

TEST_F(LexicalIQTest, LevelsAddUpForTheDayAndForAllTime) {
    // Eligibility comes with the second level, but the first one is already recorded: two levels
    // are counted for today, in one history entry for the day.
    Options.Config["lexical_iq_availability_min_level"] = "2";
    Launch();
    Play(1);
    EXPECT_FALSE(Resolve<ILexicalIQEligibilityService>().IsEligibleProperty().Value());
    Play(1);
    EXPECT_TRUE(Resolve<ILexicalIQEligibilityService>().IsEligibleProperty().Value());
    EXPECT_EQ(Current<History>().RecordedValues.size(), 1);
    const auto played = Current<LexicalIQStatisticsValues>();
    EXPECT_EQ(played.TodayLexicalAgility, 2);
    EXPECT_EQ(played.TodayVocabulary, 8);
    EXPECT_GT(played.TodayBrainActivity, 1);

    // Moves the recorded day back instead of the clock. After the restart today's history is empty
    // and today's words read 0, while the total keeps its 8.
    Resolve<IDebugConsoleLexicalIQController>().PushHistoryOneDayToThePast();
    Launch();
    EXPECT_TRUE(Current<History>().RecordedValues.empty());
    OpenPopup();
    EXPECT_EQ(Section("Vocabulary")["today"].AsString(), "0");
    EXPECT_EQ(Section("Vocabulary")["total"].AsString(), "8");
    // Two levels are finished and the third brings the next point, so the text sets the total
    // against the next value and not against a fixed goal.
    EXPECT_EQ(Section("LexicalAgility")["progressText"].AsString(), "2/3");
    Tap("LexicalIQProfile/BackButton");
    Wait(1);
    EXPECT_EQ(Popup(), "");
    EXPECT_TRUE(Item(LexicalIQProfileRootId).Children().empty());
}

TEST_F(LexicalIQTest, ARunCountsNewWordsFromTheFirstLoadToTheFirstCompletion) {
    using enum gameplay_model::WordType;
    Launch();
    // The child container has its own subjects for the streams, so the controller under test hears
    // what this test sends, while everything else still resolves from the game.
    Container watching(&GetEngine().SceneContainer());
    watching.BindSubject<framework::LocalizationInitializedInfo>();
    watching.BindSubject<menus::ILoadGameLevelStream>();
    watching.BindSubject<levels::IGameCompletedStream>();
    watching.BindSubject<ingame::UserPlayOccurredInfo>();
    watching.Bind<LexicalIQCurrentUserRecordedValuesHistoryController>();
    watching.Initialize();
    watching.Resolve<Subject<framework::LocalizationInitializedInfo>>().OnNext();
    const auto catalogue = Current<levels::CurrentGameConfiguration>().Configuration;
    // Loads a level, sends its words, lets one second of play pass and completes the level if
    // asked. That second is what the duration check below adds up.
    const auto play = [&](int level, std::initializer_list<gameplay_model::WordType> moves, bool completes) {
        watching.Resolve<Subject<menus::ILoadGameLevelStream>>().OnNext({catalogue->GetLevelConfiguration(level), {}});
        for (const auto move : moves) watching.Resolve<Subject<ingame::UserPlayOccurredInfo>>().OnNext({move});
        Wait(1);
        if (completes) watching.Resolve<Subject<levels::IGameCompletedStream>>().OnNext();
    };

    // Level 1 is left unfinished, so its word is lost when level 2 loads. Loading level 2 again
    // continues the same run: two valid words, one bonus word and two seconds. Repeats and wrong
    // words add nothing. The last call replays a completed level and adds nothing either.
    play(1, {ValidWord}, false);
    play(2, {ValidWord, AlreadyPlayedValidWord, WrongWord, BonusWord, AlreadyPlayedBonusWord}, false);
    play(2, {ValidWord}, true);
    play(2, {ValidWord}, true);
    const auto totals = DeserializeJson<Cumulative>(PreferenceStore::GetString(CumulativeKey)).RecordedValue;
    EXPECT_THAT((std::array{totals.ValidPlays, totals.BonusWords, totals.GameEnded}), ElementsAre(2, 1, 1));
    EXPECT_NEAR(totals.Duration, 2, 0.05);
    watching.Dispose();
}

TEST_F(LexicalIQTest, TheBestOutlivesDamagedTotals) {
    Launch();
    // 90061 seconds are one day, one hour, one minute and one second, of which the popup shows the
    // two largest units. The huge count of finished games drives its score to the maximum.
    PrefsHelper::SetAndSaveString(CumulativeKey, R"({"recordedValue":{"d":90061,"vp":5000,"bw":300,"ge":1e9}})");
    Launch();
    const float best = Current<LexicalIQStatisticsValues>().LexicalIQ;
    OpenPopup();
    EXPECT_TRUE(Shows(std::to_string(static_cast<int>(best))));
    EXPECT_EQ(Section("BrainActivity")["total"].AsString(), "1d 1h");
    EXPECT_EQ(Section("LexicalAgility")["score"].AsString(), "200");
    EXPECT_EQ(Section("LexicalAgility")["progressText"].AsString(), "Maximum");

    // The totals no longer parse, so the current score falls back to 80 with one error. The best
    // is stored under its own key and must not be pulled down with them.
    PrefsHelper::SetAndSaveString(CumulativeKey, "{");
    Launch();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Error loading Lexical IQ")));
    EXPECT_EQ(Current<LexicalIQStatisticsValues>().LexicalIQ, 80);
    EXPECT_EQ(Current<AllTimeBestLexicalIQValue>().Value, best);
    EXPECT_EQ(PreferenceStore::GetFloat("LexicalIQAllTimeBestLexicalIQ_en_US"), best);
}

TEST_F(LexicalIQTest, WithoutCurvesThePopupShowsTheLeastScoreAndWithoutAViewItCloses) {
    // Valid JSON without any curve. The scores then stay at their least value and the progress at
    // 0, so the popup can still open.
    Files[CurvesFile] = "{}";
    Launch();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("LOCAL EXCEPTION")));
    OpenPopup();
    EXPECT_EQ(Item("LexicalIQProfile/Total").Get("text").AsString(), "80");
    EXPECT_EQ(Section("Vocabulary")["score"].AsString(), "80");
    EXPECT_EQ(Section("Vocabulary")["progress"].AsNumber(), 0);
    Back();
    Wait(1);
    EXPECT_EQ(Popup(), "");

    // With its root gone the popup has nowhere to build its view. OpenPopup still sees it open,
    // and within the wait that follows it has to close by itself, or it would go on covering the
    // menu.
    Item(LexicalIQProfileRootId).Destroy();
    OpenPopup();
    EXPECT_EQ(Popup(), "");
}

TEST_F(LexicalIQTest, DurationsReadInTheirLargestUnits) {
    Launch();
    const auto& popup = Resolve<LexicalIQProfilePopupController>();
    // Two units are shown at most, and a zero in the second is kept. A year counts as 365 days, so
    // 367 days read 1y 2d.
    EXPECT_EQ(popup.GetDurationInText(59), "59s");
    EXPECT_EQ(popup.GetDurationInText(3600), "1h 0m");
    EXPECT_EQ(popup.GetDurationInText(367 * 86400.0), "1y 2d");
    // The first flag limits the text to one unit and the second rounds it up. Rounding looks at
    // the next smaller unit: the extra minute in 3660 makes 2h, but the extra second in 3601 is
    // less than a minute and leaves 1h.
    EXPECT_EQ(popup.GetDurationInText(3660, true, false), "1h");
    EXPECT_EQ(popup.GetDurationInText(3660, true, true), "2h");
    EXPECT_EQ(popup.GetDurationInText(3601, true, true), "1h");
}

TEST_F(LexicalIQTest, AnOrdinaryPlayerScoresNear100InEveryLanguage) {
    Launch();
    for (const std::string& language : Resolve<framework::IAvailableGameLanguagesService>().AvailableGameLanguages()) {
        const auto curves = DeserializeJson<LexicalIQCurveValues>(
            Resolve<IAssets>().Read(Format("data/PlayerProfileCurveReferenceValues/{0}/{0}.json", language)).value());
        // The counters are, in order, 3000 seconds, 290 valid words, 25 bonus words and 40
        // finished games. A language whose curves are missing fails in the read above.
        EXPECT_NEAR(ComputeCumulativeLexicalIQ({3000, 290, 25, 40}, curves).LexicalIQ, 100, 2) << language;
    }
}

TEST_F(LexicalIQTest, OnlineReferenceValuesReplaceTheShippedOnes) {
    // Stands in for the network. Get hands out a subject, so the test decides when the answer
    // arrives, and the requested address is kept for checking.
    struct Host final : backend::IObservableHttpClientService {
        Observable<std::string> Get(const std::string& url, int) override {
            Url = url;
            return Reply;
        }
        Observable<std::string> Post(const std::string&, const backend::WebHeaders&, const std::string&, int) override {
            return {};
        }

        std::string Url;
        Subject<std::string> Reply;
    } host;
    Options.Settings["iq.reference_host"] = "https://files.test";
    Files["data/PlayerProfileReferenceValues/en_US/en_US.json"] = R"({"md":1})";
    Launch();
    Container reading(&GetEngine().SceneContainer());
    reading.BindInstance<backend::IObservableHttpClientService>(host);
    reading.BindSubject<framework::LocalizationInitializedInfo>();
    reading.Bind<LexicalIQReferenceValuesController>();
    reading.Initialize();
    const auto& values = reading.Resolve<LexicalIQReferenceValuesController>();

    // The first reply replaces the shipped mean of 1 with 2. The second does not parse, and the
    // value has to return to the shipped 1 and not stay at the 2 loaded before.
    for (const auto& [reply, mean] : {std::pair(R"({"md":2})", 2), {"<html>", 1}}) {
        // This makes the controller send its request. It has to come before the reply, since a
        // subject does not repeat past values to a late subscriber.
        reading.Resolve<Subject<framework::LocalizationInitializedInfo>>().OnNext();
        host.Reply.OnNext(reply);
        Step();
        EXPECT_EQ(values.Value().MeanAllDaysRangeDuration, mean);
    }
    EXPECT_EQ(host.Url, "https://files.test/player_profile_reference_values/en_US/en_US.json");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("ONLINE EXCEPTION")));
    reading.Dispose();
}

TEST_F(LexicalIQTest, AGaugeAddsASecondGainToTheFirst) {
    StartScene(R"(Item { LexicalIQValue { objectName: "Gauge" } })");
    const auto& gauge = Item("Gauge").Component<LexicalIQValueExposer>();
    gauge.Cursor().SetValue(100, 0.2);
    // The animation is not awaited, so that the second gain can be added soon after it. The gains
    // add up to 105, where a gain counted from the old start would give 102; the progress is not
    // summed and ends at the latest target, 0.75.
    gauge.UpdateProgress(3, 0.5).Forget();
    Wait(0.3);
    gauge.UpdateProgress(2, 0.75).Forget();
    Wait(1);
    EXPECT_TRUE(Shows("105"));
    EXPECT_EQ(gauge.Cursor().Get("value").AsNumber(), 0.75);
}

}  // namespace
}  // namespace tessary::meta
