#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Text is UTF-8; the letters of grids and words are char16_t.
namespace tessary {

/// Malformed input becomes U+FFFD in both directions.
std::u16string ToUtf16(std::string_view text);
std::string ToUtf8(std::u16string_view text);
std::string ToUtf8(char16_t letter);

/// One letter for one letter, whatever the language: "é" gives "É", and "ß" stays.
char16_t ToUpper(char16_t letter);
char16_t ToLower(char16_t letter);
std::u16string ToUpper(std::u16string_view text);
std::u16string ToLower(std::u16string_view text);
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
/// For a text that starts a title, such as a month from a date pattern: "januar 2026" gives "Januar 2026".
std::string CapitalizeFirst(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

std::string_view Trim(std::string_view text);
std::string PadLeft(std::string text, size_t width, char padding = ' ');
std::string Replace(std::string_view text, std::string_view what, std::string_view with);
/// Empty pieces are kept.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(std::string_view separator, std::span<const std::string> pieces);

/// The whole text must be the number, apart from blanks around it.
std::optional<int> TryParseInt(std::string_view text);
std::optional<int64_t> TryParseLong(std::string_view text);
std::optional<double> TryParseDouble(std::string_view text);

}  // namespace tessary
