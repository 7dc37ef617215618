/*
 * Reduces written words to the letters that grids show, and looks languages up by code.
 */
#include "language.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "platform/text/strings.h"

namespace tessary::content {
namespace {

// Each left side is a set of letters, not a sequence. Both cases of ß are listed, so it folds
// whichever one ToUpper returns.
constexpr std::pair<std::u16string_view, std::u16string_view> foldings[] = {
    {u"ÀÁÂÃÄÅ", u"A"}, {u"ÈÉÊË", u"E"}, {u"ÌÍÎÏ", u"I"}, {u"ÒÓÔÕÖØ", u"O"}, {u"ÙÚÛÜ", u"U"}, {u"ÝŸ", u"Y"},
    {u"Ç", u"C"},      {u"Ñ", u"N"},    {u"Æ", u"AE"},   {u"Œ", u"OE"},     {u"Ĳ", u"IJ"},   {u"ßẞ", u"SS"},
};

}  // namespace

std::optional<std::u16string> Language::Fold(std::u16string_view word) const {
    std::u16string folded;
    for (char16_t written : word) {
        const char16_t letter = ToUpper(written);
        // A language's own letters are tested before the foldings, so Ä stays Ä in German but
        // becomes A in French.
        if ((letter >= u'A' && letter <= u'Z') || OwnLetters.contains(letter)) {
            folded += letter;
            continue;
        }
        const auto* folding = std::ranges::find_if(foldings, [&](auto entry) { return entry.first.contains(letter); });
        if (folding == std::end(foldings)) return std::nullopt;
        // Can add two letters, so a word may grow: STRAßE has 6 letters and gives STRASSE with 7.
        folded += folding->second;
    }
    return folded;
}

const Language& FindLanguage(std::string_view code) {
    const auto* language = std::ranges::find(Languages, code, &Language::Code);
    if (language == Languages.end()) throw std::runtime_error("unknown language " + std::string(code));
    return *language;
}

}  // namespace tessary::content
