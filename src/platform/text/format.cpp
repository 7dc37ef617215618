/*
 * Fills the items of a format string and lays out numbers for a culture. FormatList copies plain
 * text and passes each item to RenderItem, which picks the argument, has it rendered and pads the
 * result. FormatArgument::Render selects a RenderValue overload by the type held. Decimal numbers
 * are first written as plain digits and then shaped as text by LayOut, within the limits that
 * ParseLayout reads from the pattern. FormatNumber joins at RenderValue, so it follows the same
 * rules as an item.
 */
#include "platform/text/format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace tessary {
namespace {

// The defaults serve an empty pattern: nothing is rounded or grouped, and zero shows as one digit.
// The prefix and suffix are views into the pattern, which must outlive the layout.
struct NumberLayout {
    size_t minWholeDigits = 1;
    size_t minDecimals = 0;
    size_t maxDecimals = std::string::npos;
    bool grouped = false;
    std::string_view prefix = {};
    std::string_view suffix = {};
};

NumberLayout ParseLayout(std::string_view pattern) {
    if (pattern.empty()) return {};
    const auto precision = [pattern](int fallback) {
        // The fallback applies when no number follows the letter; the clamp bounds how much
        // padding a pattern can ask for.
        return static_cast<size_t>(std::clamp(TryParseInt(pattern.substr(1)).value_or(fallback), 0, 99));
    };
    if (pattern[0] == 'N' || pattern[0] == 'F') {
        return {.minDecimals = precision(2), .maxDecimals = precision(2), .grouped = pattern[0] == 'N'};
    }
    if (pattern[0] == 'D') return {.minWholeDigits = precision(1)};

    // Placeholders reach from the first to the last of 0, # and the point, and the text around
    // them is copied. "$#,##0.0# net" gives the prefix "$", the suffix " net", grouping, at least
    // one whole digit and one or two decimals.
    const size_t first = pattern.find_first_of("0#.");
    if (first == std::string_view::npos) throw FormatException("Unknown number pattern " + std::string(pattern));
    const size_t end = pattern.find_last_of("0#.") + 1;
    const std::string_view digits = pattern.substr(first, end - first);
    const std::string_view whole = digits.substr(0, digits.find('.'));
    const std::string_view decimals = digits.substr(std::min(whole.size() + 1, digits.size()));
    return {.minWholeDigits = static_cast<size_t>(std::ranges::count(whole, '0')),
            .minDecimals = decimals.find_last_of('0') + 1,
            .maxDecimals = decimals.size(),
            .grouped = whole.contains(','),
            .prefix = pattern.substr(0, first),
            .suffix = pattern.substr(end)};
}

// Adds one with carry: "199" becomes "200", and "999" becomes "1000", one digit longer.
void Increment(std::string& digits) {
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
        if (*digit != '9') {
            ++*digit;
            return;
        }
        *digit = '0';
    }
    digits.insert(0, "1");
}

// Rounds the decimal digits rather than the binary value, so that 2.675 gives 2.68 as it does on paper.
std::string LayOut(std::string_view plain, const NumberLayout& layout, const Culture& culture) {
    const bool negative = plain.starts_with('-');
    if (negative) plain.remove_prefix(1);
    std::string whole(plain.substr(0, plain.find('.')));
    std::string decimals(plain.substr(std::min(whole.size() + 1, plain.size())));
    if (decimals.size() > layout.maxDecimals) {
        // Whole part and decimals are rounded as one number, so that a carry can cross the point.
        // For 9.996 with two decimals, "999" is followed by a 6 and becomes "1000"; splitting from
        // the right gives 10 and 00.
        std::string kept = whole + decimals.substr(0, layout.maxDecimals);
        if (decimals[layout.maxDecimals] >= '5') Increment(kept);
        whole = kept.substr(0, kept.size() - layout.maxDecimals);
        decimals = kept.substr(whole.size());
    }
    // Outer zeros go before the sign is chosen: -0.001 with "F2" has no digits left and gives 0.00
    // without a minus. The minimum lengths then restore the zeros that the pattern asks for.
    whole.erase(0, whole.find_first_not_of('0'));
    decimals.erase(decimals.find_last_not_of('0') + 1);

    std::string text = negative && !(whole.empty() && decimals.empty()) ? "-" : "";
    whole = PadLeft(whole, layout.minWholeDigits, '0');
    decimals.resize(std::max(decimals.size(), layout.minDecimals), '0');
    // Works from right to left, so a separator of any length leaves the later positions unmoved:
    // 1234567 gets one at 4 and then at 1.
    for (size_t at = whole.size(); layout.grouped && at > 3;) whole.insert(at -= 3, culture.GroupSeparator);
    text.append(layout.prefix).append(whole);
    if (!decimals.empty()) text.append(culture.DecimalSeparator).append(decimals);
    return text.append(layout.suffix);
}

std::string RenderValue(const std::string& value, std::string_view, const Culture&) {
    return value;
}

std::string RenderValue(DateTime value, std::string_view pattern, const Culture& culture) {
    return pattern.empty() ? value.ToString() : value.ToString(pattern, culture);
}

std::string RenderValue(int64_t value, std::string_view pattern, const Culture& culture) {
    if (!pattern.starts_with('X') && !pattern.starts_with('x')) {
        return LayOut(std::to_string(value), ParseLayout(pattern), culture);
    }
    char buffer[16];
    // The cast writes a negative value as two's complement: -1 gives sixteen f digits, which is
    // also the most the buffer has to hold.
    const std::string digits(buffer, std::to_chars(buffer, std::end(buffer), static_cast<uint64_t>(value), 16).ptr);
    const auto width = static_cast<size_t>(std::clamp(TryParseInt(pattern.substr(1)).value_or(0), 0, 99));
    return PadLeft(pattern[0] == 'X' ? ToUpper(digits) : digits, width, '0');
}

template <std::floating_point Real>
std::string RenderValue(Real value, std::string_view pattern, const Culture& culture) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    // Fixed notation writes out each place: 309 whole digits for the largest double and over 320
    // decimals for the smallest ones.
    char buffer[400];
    const char* end = std::to_chars(buffer, std::end(buffer), value, std::chars_format::fixed).ptr;
    return LayOut({buffer, end}, ParseLayout(pattern), culture);
}

/// `item` is what stands between the braces: index[,width][:pattern].
std::string RenderItem(std::string_view item, const Culture& culture, std::span<const FormatArgument> arguments) {
    // The first colon ends the head, so the pattern may hold colons and commas of its own, as in
    // {0,8:HH:mm} or {0:#,##0}.
    const std::string_view head = item.substr(0, item.find(':'));
    const std::string_view pattern = item.substr(std::min(head.size() + 1, item.size()));
    const size_t comma = head.find(',');
    const std::optional<int> index = TryParseInt(head.substr(0, comma));
    const std::optional<int> width = comma == std::string_view::npos ? 0 : TryParseInt(head.substr(comma + 1));
    if (!index || !width || *index < 0 || *index >= std::ssize(arguments)) {
        throw FormatException("No argument for {" + std::string(item) + "}");
    }
    std::string text = arguments[static_cast<size_t>(*index)].Render(pattern, culture);
    if (*width >= 0) return PadLeft(std::move(text), static_cast<size_t>(*width));
    // A negative width aligns to the left; the max keeps a longer text from being cut.
    text.resize(std::max(text.size(), static_cast<size_t>(-*width)), ' ');
    return text;
}

}  // namespace

std::string FormatNumber(double value, std::string_view pattern, const Culture& culture) {
    return RenderValue(value, pattern, culture);
}

std::string FormatArgument::Render(std::string_view pattern, const Culture& culture) const {
    return std::visit([&](const auto& held) { return RenderValue(held, pattern, culture); }, value);
}

std::string FormatList(const Culture& culture, std::string_view format, std::span<const FormatArgument> arguments) {
    std::string text;
    for (size_t at = 0; at < format.size(); ++at) {
        const char c = format[at];
        if (c != '{' && c != '}') {
            text += c;
        } else if (at + 1 < format.size() && format[at + 1] == c) {
            // A doubled brace stands for a single one, and the increment skips its twin.
            text += format[++at];
        } else {
            // The first closing brace ends the item, so a pattern cannot contain one.
            const size_t close = format.find('}', at);
            if (c == '}' || close == std::string_view::npos) {
                throw FormatException("Unbalanced braces in \"" + std::string(format) + "\"");
            }
            // The result is appended without another scan, so braces inside an argument stay as
            // they are.
            text += RenderItem(format.substr(at + 1, close - at - 1), culture, arguments);
            at = close;
        }
    }
    return text;
}

}  // namespace tessary
