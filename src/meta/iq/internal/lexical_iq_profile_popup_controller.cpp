#include "meta/iq/internal/lexical_iq_profile_popup_controller.h"

#include <cmath>

#include "platform/engine/timeline.h"
#include "platform/enum_name.h"
#include "platform/text/strings.h"
#include "ui/buttons/button.h"

namespace tessary::meta {
namespace {

constexpr auto Kind = menus::PopupType::LexicalIQProfile;
constexpr int DaysPerYear = 365;

}  // namespace

std::string GetDurationInText(const framework::ILocalizationManager& localization, double seconds) {
    const TimeSpan time = TimeSpan::FromSeconds(seconds);
    const std::pair<const char*, int> units[] = {
        {"Timer_Year_Letter", time.Days() / DaysPerYear}, {"Timer_Day_Letter", time.Days() % DaysPerYear},
        {"Timer_Hour_Letter", time.Hours()},              {"Timer_Minute_Letter", time.Minutes()},
        {"Timer_Second_Letter", time.Seconds()},
    };
    const auto text = [&](size_t unit) { return std::string(Trim(localization.Get(units[unit].first, "", units[unit].second))); };

    constexpr size_t smallest = std::size(units) - 1;
    for (size_t unit = 0; unit < smallest; ++unit) {
        if (units[unit].second > 0) return text(unit) + " " + text(unit + 1);
    }
    return text(smallest);
}

void LexicalIQProfilePopupController::InitializeController() {
    popupStates
        ->Subscribe([this](const menus::PopupState& state) {
            if (state.IsOpened(Kind)) Open(popupLife.Renew(Token())).Forget();
            if (state.IsClosing(Kind) && view) Timeline(view.Find("closing")).Play();
            if (state.IsClosed(Kind)) Reset();
        })
        .AddTo(Disposable);
}

Task<> LexicalIQProfilePopupController::Open(CancellationToken token) {
    view = Template::Named("LexicalIQProfilePopup").Instantiate(*root);
    if (view) {
        const LexicalIQStatisticsValues values = statistics->HasValue() ? statistics->Value() : LexicalIQStatisticsValues{};
        Value::List sections;
        for (const LexicalIQType type : LexicalIQTypes) sections.push_back(Section(type, values.Of(type)));
        view.Set("iq", std::floor(values.LexicalIQ));
        view.Set("sections", sections);
        Timeline(view.Find("opening")).Play();
        co_await view.Find("backButton").Component<ui::IButton>().OnClickAsync(token);
    } else {
        // Let the others hear that it opened before they hear that it closes.
        co_await NextFrame(token);
    }
    closer->ClosePopup(Kind);
}

Value LexicalIQProfilePopupController::Section(LexicalIQType type, const LexicalIQSubScore& subScore) const {
    const bool timed = type == LexicalIQType::BrainActivity;
    const auto amount = [&](float counter) {
        return timed ? GetDurationInText(*localization, counter) : localization->GetNumberStringFormat(counter, 2);
    };

    float score = std::floor(subScore.Score);
    float progress = 0;
    std::string progressText;
    if (subScore.AtMaximum()) {
        score = MaximumLexicalIQ;
        progress = 1;
        progressText = localization->Get("Progress_Bar_Maximum");
    } else if (subScore.Next > 0) {
        progress = subScore.Cumulative / subScore.Next;
        progressText = Format("{0}/{1}", amount(std::floor(subScore.Cumulative)), amount(timed ? subScore.Next : std::ceil(subScore.Next)));
    }
    return Value::Record{{"type", EnumName(type)},
                         {"score", localization->GetNumberStringFormat(score)},
                         {"today", amount(subScore.Today)},
                         {"total", amount(subScore.Cumulative)},
                         {"progress", progress},
                         {"progressText", progressText}};
}

void LexicalIQProfilePopupController::Reset() {
    popupLife.Cancel();
    std::exchange(view, {}).Destroy();
}

}  // namespace tessary::meta
