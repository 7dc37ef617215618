/*
 * Runs the profile popup from the popup's state signals. On opening it instantiates the view,
 * fills it from the statistics, plays the animation and waits for the back button, after which it
 * asks for the popup to be closed. The closing state plays the other animation, and the closed
 * state ends the wait and destroys the view. ShowStatistics hands four sections to Section, which
 * writes brain activity as durations and the rest as numbers.
 */
#include "meta/iq/internal/lexical_iq_profile_popup_controller.h"

#include <cmath>

#include "platform/enum_name.h"
#include "platform/text/strings.h"

namespace tessary::meta {
namespace {

constexpr auto Kind = menus::PopupType::LexicalIQProfile;
constexpr const char* SceneName = "LexicalIQProfilePopup";
// Leap days are ignored, so 400 days read as 1 year and 35 days.
constexpr int DaysPerYear = 365;

constexpr const char* TimerYearLetterKey = "Timer_Year_Letter";
constexpr const char* TimerDayLetterKey = "Timer_Day_Letter";
constexpr const char* TimerHourLetterKey = "Timer_Hour_Letter";
constexpr const char* TimerMinuteLetterKey = "Timer_Minute_Letter";
constexpr const char* TimerSecondLetterKey = "Timer_Second_Letter";

}  // namespace

void LexicalIQProfilePopupController::InitializeController() {
    popupStates
        ->Subscribe([this](const menus::PopupState& state) {
            if (state.IsOpened(Kind)) Open(popupLife.Renew(Token())).Forget();
            if (state.IsClosing(Kind) && view) Popup().ClosingAnimation.Play();
            if (state.IsClosed(Kind)) Reset();
        })
        .AddTo(Disposable);
}

Task<> LexicalIQProfilePopupController::Open(CancellationToken token) {
    view = Template::Named(SceneName).Instantiate(*root);
    if (view) {
        // The values are taken once for each opening; an open popup does not follow later changes.
        ShowStatistics(statistics->HasValue() ? statistics->Value() : LexicalIQStatisticsValues{});
        Popup().OpeningAnimation.Play();
        co_await Popup().BackButton().OnClickAsync(token);
    } else {
        // The others must hear that it opened before they hear that it closes.
        co_await NextFrame(token);
    }
    // Both branches end here, so a popup without a view closes by itself instead of staying open
    // with nothing to press.
    closer->ClosePopup(Kind);
}

void LexicalIQProfilePopupController::ShowStatistics(const LexicalIQStatisticsValues& values) const {
    using enum LexicalIQType;
    const LexicalIQStatisticsWrapper scores(values);
    const auto section = [&](LexicalIQType type, Counters counters) {
        return Section(type, scores.Values.at(type), counters);
    };
    view.Set("iq", scores.LexicalIQ);
    view.Set("sections",
             Value::List{
                 section(BrainActivity,
                         {values.TodayBrainActivity, values.CumulativeRangeBrainActivity, values.NextDuration}),
                 section(LexicalAgility,
                         {values.TodayLexicalAgility, values.CumulativeRangeLexicalAgility, values.NextGameEnded}),
                 section(Vocabulary, {values.TodayVocabulary, values.CumulativeRangeVocabulary, values.NextPlays}),
                 section(Visualization,
                         {values.TodayVisualization, values.CumulativeRangeVisualization, values.NextBonusWord}),
             });
}

Value LexicalIQProfilePopupController::Section(LexicalIQType type, int score, Counters counters) const {
    const bool timed = type == LexicalIQType::BrainActivity;
    const auto amount = [&](float counter) {
        return timed ? GetDurationInText(counter) : localization->GetNumberStringFormat(counter, 2);
    };

    // Without statistics there is no next point, and the bar stays empty.
    float progress = 0;
    std::string progressText;
    // A negative Next says that the top is reached, and the score is then shown as the maximum
    // whatever was passed in.
    if (counters.Next < 0) {
        score = static_cast<int>(MaximumLexicalIQ);
        progress = 1;
        progressText = localization->Get("Progress_Bar_Maximum");
    } else if (counters.Next > 0) {
        // Plain amounts show the total rounded down and the goal rounded up, while the bar uses
        // the exact values. Total 7.6 and Next 19.2 fill the bar to about 0.4 and read as 7 and
        // 20.
        progress = counters.Total / counters.Next;
        progressText = Format("{0}/{1}", amount(std::floor(counters.Total)),
                              amount(timed ? counters.Next : std::ceil(counters.Next)));
    }
    return Value::Record{{"type", EnumName(type)},
                         {"score", localization->GetNumberStringFormat(score)},
                         {"today", amount(counters.Today)},
                         {"total", amount(counters.Total)},
                         {"progress", progress},
                         {"progressText", progressText}};
}

std::string LexicalIQProfilePopupController::GetDurationInText(double seconds, bool onlyOne, bool ceil) const {
    struct TimeUnit {
        const char* Key;
        int Count;
    };
    const TimeSpan time = TimeSpan::FromSeconds(seconds);
    const TimeUnit units[] = {
        {TimerYearLetterKey, time.Days() / DaysPerYear},
        {TimerDayLetterKey, time.Days() % DaysPerYear},
        {TimerHourLetterKey, time.Hours()},
        {TimerMinuteLetterKey, time.Minutes()},
        {TimerSecondLetterKey, time.Seconds()},
    };
    const auto text = [this](TimeUnit unit) { return std::string(Trim(localization->Get(unit.Key, "", unit.Count))); };

    // Stops one short of the end, as each step looks at the next unit too. 90061 seconds are 1
    // day, 1 hour, 1 minute and 1 second, and give the day and the hour.
    for (size_t i = 0; i + 1 < std::size(units); ++i) {
        const TimeUnit large = units[i];
        const TimeUnit small = units[i + 1];
        if (large.Count == 0) continue;
        if (!onlyOne) return text(large) + " " + text(small);
        // With 1 hour and 5 minutes, `ceil` makes this 2 hours; without it 1 hour remains.
        return text({large.Key, ceil && small.Count > 0 ? large.Count + 1 : large.Count});
    }
    // Reached when all larger units are 0, so 0 seconds still give a text.
    return text(*std::rbegin(units));
}

void LexicalIQProfilePopupController::Reset() {
    // Cancelled first, so that Open stops waiting for a button that is about to be destroyed.
    popupLife.Cancel();
    std::exchange(view, {}).Destroy();
}

}  // namespace tessary::meta
