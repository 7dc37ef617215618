/*
 * Reads a promotion schedule from its short JSON keys and writes it out as text. Values that the
 * overlay cannot use, such as a close button without a size or a colour that does not parse, are
 * replaced while reading, so later code needs no checks for them.
 */
#include "backend/crosspromo/internal/cross_promo_schedule.h"

#include <array>
#include <charconv>

#include "backend/http/text_form.h"
#include "backend/http/wire_fields.h"

namespace tessary::backend::cross_promo {
namespace {

constexpr float DefaultCloseButtonSize = 40;
constexpr float DefaultCloseButtonMargin = 30;

/// #RGB, #RGBA, #RRGGBB or #RRGGBBAA.
std::optional<Color> ParseHtmlColor(std::string_view text) {
    if (!text.starts_with('#')) return std::nullopt;
    text.remove_prefix(1);
    // Hex digits per channel: 3 or 4 characters have one each, 6 or 8 have two, and any other
    // length is refused.
    const size_t digits = text.size() == 3 || text.size() == 4 ? 1 : text.size() == 6 || text.size() == 8 ? 2 : 0;
    if (digits == 0) return std::nullopt;

    // Alpha stays 1 when the text has just three channels.
    std::array<double, 4> channels{1, 1, 1, 1};
    for (size_t channel = 0; channel * digits < text.size(); ++channel) {
        const std::string_view hex = text.substr(channel * digits, digits);
        unsigned level = 0;
        // The parse must use up the whole piece, so "5G" is refused although its first digit is
        // valid.
        if (std::from_chars(hex.begin(), hex.end(), level, 16).ptr != hex.end()) return std::nullopt;
        // Scales to the range 0 to 1: in "#F80" the 8 gives 8 / 15 = 0.533, in "#FF8000" the 80
        // gives 128 / 255 = 0.502.
        channels[channel] = level / (digits == 1 ? 15.0 : 255.0);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::string ColorText(Color color) {
    return Format("RGBA({0:F3}, {1:F3}, {2:F3}, {3:F3})", color.R, color.G, color.B, color.A);
}

}  // namespace

void CrossPromoSchedule::Fields(JsonFields& json) {
    json("id", Id)("turl", ImageUrl)("curl", ClickUrl)("iurl", ImpressionUrl);
    json("ads", AudienceShare)("mis", MaxImpressionCount)("cbdd", CloseButtonDisplayDelay);
    json("cbs", CloseButtonSize)("cbm", CloseButtonMargin);
    StartDateUtc = ReadUnixDate(json, "sts");
    EndDateUtc = ReadUnixDate(json, "ets");
    // Zero counts as not set, like a negative number, so a schedule cannot ask for a button
    // without a margin.
    if (CloseButtonSize <= 0) CloseButtonSize = DefaultCloseButtonSize;
    if (CloseButtonMargin <= 0) CloseButtonMargin = DefaultCloseButtonMargin;
    // Text that is not a colour gives a white circle with a black icon instead of failing the
    // whole schedule.
    CloseCircleColor = ParseHtmlColor(ReadValue<std::string>(json, "ccc")).value_or(Color::FromRgb(0xffffff));
    CloseIconColor = ParseHtmlColor(ReadValue<std::string>(json, "cic")).value_or(Color::FromRgb(0x000000));
}

std::string CrossPromoSchedule::ToString() const {
    return TextForm({{"Id", Id},
                     {"ImageUrl", ImageUrl},
                     {"ClickUrl", ClickUrl},
                     {"ImpressionUrl", ImpressionUrl},
                     {"AudienceShare", AudienceShare},
                     {"MaxImpressionCount", MaxImpressionCount},
                     {"CloseButtonDisplayDelay", CloseButtonDisplayDelay},
                     {"StartDateUtc", StartDateUtc},
                     {"EndDateUtc", EndDateUtc},
                     {"CloseButtonSize", CloseButtonSize},
                     {"CloseButtonMargin", CloseButtonMargin},
                     {"CloseCircleColor", ColorText(CloseCircleColor)},
                     {"CloseIconColor", ColorText(CloseIconColor)}});
}

std::string GetActiveOrComingSchedulesResponse::ToString() const {
    return TextForm({{"Status", Status}, {"Schedules", Schedules}});
}

}  // namespace tessary::backend::cross_promo
