#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace tessary::content {

inline constexpr std::size_t MinWordLength = 3;
inline constexpr std::size_t MaxWordLength = 10;

struct Language {
    std::string_view Code;
    std::string_view WordList;            // under /usr/share/dict
    std::u16string_view OwnLetters{};     // letters beyond A to Z that its grids show
    std::string_view AspellDictionary{};  // expanded where the word list lacks inflected forms
    bool CapitalisesNouns = false;

    // Upper case without accents; empty when the word holds anything but letters.
    std::optional<std::u16string> Fold(std::u16string_view word) const;
};

inline constexpr std::array<Language, 8> Languages{{
    {.Code = "en_US", .WordList = "american-english-large"},
    {.Code = "fr_FR", .WordList = "french"},
    {.Code = "de_DE", .WordList = "ngerman", .OwnLetters = u"ÄÖÜ", .CapitalisesNouns = true},
    {.Code = "it_IT", .WordList = "italian", .AspellDictionary = "it"},
    {.Code = "es_ES", .WordList = "spanish", .OwnLetters = u"Ñ", .AspellDictionary = "es"},
    {.Code = "pt_BR", .WordList = "brazilian"},
    {.Code = "nl_NL", .WordList = "dutch"},
    {.Code = "da_DK", .WordList = "danish", .OwnLetters = u"ÆØÅ"},
}};

const Language& FindLanguage(std::string_view code);

}  // namespace tessary::content
