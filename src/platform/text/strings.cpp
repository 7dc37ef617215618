/*
 * Converts text between UTF-8 and UTF-16, changes its case, and cuts, joins and parses it. A case
 * change of UTF-8 text goes through UTF-16, where one code unit is mapped at a time, and is then
 * encoded back. The parsers share one template, which trims the text and then insists on using up
 * the rest.
 */
#include "platform/text/strings.h"

#include <QChar>
#include <QString>
#include <algorithm>
#include <charconv>

namespace tessary {
namespace {

template <class Number>
std::optional<Number> TryParseNumber(std::string_view text) {
    text = Trim(text);
    // `from_chars` takes a minus but no plus, so one leading plus is dropped here. "+-5" keeps its
    // plus and fails instead of reading as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Empty text, a value out of range and leftover characters all give nullopt: "12a" stops at
    // the "a", short of the end.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::u16string MapLetters(std::u16string_view text, char16_t (*map)(char16_t)) {
    std::u16string mapped(text);
    std::ranges::transform(mapped, mapped.begin(), map);
    return mapped;
}

}  // namespace

std::u16string ToUtf16(std::string_view text) {
    return QString::fromUtf8(text.data(), std::ssize(text)).toStdU16String();
}

std::string ToUtf8(std::u16string_view text) {
    return QStringView(text.data(), std::ssize(text)).toUtf8().toStdString();
}

std::string ToUtf8(char16_t letter) {
    return ToUtf8(std::u16string_view(&letter, 1));
}

// Qt's simple mapping of a letter that has no single upper-case form is the letter itself.
char16_t ToUpper(char16_t letter) {
    return QChar(letter).toUpper().unicode();
}
char16_t ToLower(char16_t letter) {
    return QChar(letter).toLower().unicode();
}
std::u16string ToUpper(std::u16string_view text) {
    return MapLetters(text, ToUpper);
}
std::u16string ToLower(std::u16string_view text) {
    return MapLetters(text, ToLower);
}
std::string ToUpper(std::string_view text) {
    return ToUtf8(ToUpper(ToUtf16(text)));
}
std::string ToLower(std::string_view text) {
    return ToUtf8(ToLower(ToUtf16(text)));
}
std::string CapitalizeFirst(std::string_view text) {
    std::u16string letters = ToUtf16(text);
    if (!letters.empty()) letters[0] = ToUpper(letters[0]);
    return ToUtf8(letters);
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return QAnyStringView::compare(a, b, Qt::CaseInsensitive) == 0;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n\f\v";
    // In a text of blanks only, the search gives npos, which `min` cuts down to the size, so the
    // whole text goes.
    text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
    // When nothing is left, npos + 1 wraps round to 0 and the result is empty.
    return text.substr(0, text.find_last_not_of(blanks) + 1);
}

std::string PadLeft(std::string text, size_t width, char padding) {
    // The width counts bytes, not letters. "7" with width 3 and '0' gives "007"; a longer text
    // stays whole.
    if (text.size() < width) text.insert(0, width - text.size(), padding);
    return text;
}

std::string Replace(std::string_view text, std::string_view what, std::string_view with) {
    std::string replaced;
    // An empty `what` would be found at 0 for ever, so it skips the loop. The search goes on
    // behind each match and never enters inserted text.
    for (size_t at = text.find(what); !what.empty() && at != std::string_view::npos; at = text.find(what)) {
        replaced.append(text.substr(0, at)).append(with);
        text.remove_prefix(at + what.size());
    }
    return replaced.append(text);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator)) {
        pieces.emplace_back(text.substr(0, at));
        text.remove_prefix(at + 1);
    }
    // The rest is a piece too: "a,,b" gives three pieces, and an empty text gives one empty piece.
    pieces.emplace_back(text);
    return pieces;
}

std::string Join(std::string_view separator, std::span<const std::string> pieces) {
    std::string joined;
    for (const std::string& piece : pieces) {
        // The address tells the first piece from a later one with equal text.
        if (&piece != pieces.data()) joined += separator;
        joined += piece;
    }
    return joined;
}

std::optional<int> TryParseInt(std::string_view text) {
    return TryParseNumber<int>(text);
}
std::optional<int64_t> TryParseLong(std::string_view text) {
    return TryParseNumber<int64_t>(text);
}
std::optional<double> TryParseDouble(std::string_view text) {
    return TryParseNumber<double>(text);
}

}  // namespace tessary
