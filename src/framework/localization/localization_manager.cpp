/*
 * Builds the formatted texts, numbers, dates and ranks on top of the virtual calls that an
 * implementation provides. Language and culture are asked for at each call, so results follow the
 * current language. Overloads that take a Unix time convert it to local time and pass it to the
 * DateTime ones.
 */
#include "framework/localization/localization_manager.h"

namespace tessary::framework {
namespace {

// The parameters are already strings, so the invariant culture does not shape them; a number must
// be formatted for the language before it is passed in.
std::string Fill(std::string_view format, const std::vector<std::string>& parameters) {
    return FormatList(Culture::Invariant(), format, std::vector<FormatArgument>(parameters.begin(), parameters.end()));
}

std::string_view EnglishOrdinalSuffix(int rank) {
    // The teens come before the last digit is looked at: 112 gives "th", while 22 gives "nd" and
    // 101 gives "st".
    if (rank % 100 >= 11 && rank % 100 <= 13) return "th";
    switch (rank % 10) {
        case 1: return "st";
        case 2: return "nd";
        case 3: return "rd";
        default: return "th";
    }
}

std::string_view OrdinalSuffix(std::string_view language, int rank, bool feminine) {
    if (language == "en_US") return EnglishOrdinalSuffix(rank);
    // French typography abbreviates by the last letters of the word: 1er, 1re, 2e, never 2ème.
    if (language == "fr_FR") return rank != 1 ? "e" : feminine ? "re" : "er";
    if (language == "de_DE" || language == "da_DK") return ".";
    // Placed after the languages that mark zero too: English writes "0th" and German "0.", while
    // Italian, Spanish, Portuguese and Dutch leave a bare "0".
    if (rank == 0) return "";
    if (language == "it_IT") return feminine ? "ª" : "°";
    if (language == "es_ES") return feminine ? ".ª" : ".º";
    if (language == "pt_BR") return feminine ? "ª" : "º";
    return language == "nl_NL" ? "e" : "";
}

}  // namespace

std::string ILocalizationManager::Get(std::string_view key, std::string_view fallbackText,
                                      const std::vector<std::string>& parameters) const {
    return Fill(Get(key, fallbackText), parameters);
}

std::string ILocalizationManager::GetWithOrWithoutSuffix(std::string_view key, std::string_view suffix,
                                                         std::string_view fallback,
                                                         const std::vector<std::string>& parameters) const {
    return Fill(GetWithOrWithoutSuffix(key, suffix, fallback), parameters);
}

std::string ILocalizationManager::GetNumberStringFormat(double number, int decimalDigits, bool hideZeros) const {
    // With 2 digits, 1234.5 gives "1,234.5" in English through "#,##0.##", and "1,234.50" through
    // "N2". The lower bound of 0 keeps a negative count from turning into a huge string length.
    const std::string pattern = hideZeros ? "#,##0." + std::string(static_cast<size_t>(std::max(decimalDigits, 0)), '#')
                                          : "N" + std::to_string(decimalDigits);
    return FormatNumber(number, pattern, GetCultureInfo());
}

std::string ILocalizationManager::GetProgressStringFormat(double done, double target) const {
    return GetNumberStringFormat(done) + "/" + GetNumberStringFormat(target);
}

std::string ILocalizationManager::GetLocalizationCurrency(std::string_view currencyCode) const {
    // Just the euro has a symbol here; another code, such as "USD", is returned unchanged.
    return std::string(currencyCode == "EUR" ? "€" : currencyCode);
}

std::string ILocalizationManager::GetDate(int64_t unixTimeStamp) const {
    return GetDate(DateTime::FromUnixSeconds(unixTimeStamp).ToLocalTime());
}

std::string ILocalizationManager::GetDate(DateTime date) const {
    // The slash is a placeholder that the next overload replaces, so this line decides the order
    // of the parts and not the separator.
    return GetDate(date, GetLanguage() == "en_US" ? "MM/dd/yyyy" : "dd/MM/yyyy");
}

std::string ILocalizationManager::GetDate(DateTime date, std::string_view format) const {
    // With "." as the culture's separator, "dd/MM/yyyy" becomes "dd.MM.yyyy" before the date is
    // written.
    return date.ToString(Replace(format, "/", GetCultureInfo().DateSeparator), GetCultureInfo());
}

std::string ILocalizationManager::GetHourOfDay(int64_t unixTimeStamp) const {
    return GetHourOfDay(DateTime::FromUnixSeconds(unixTimeStamp).ToLocalTime());
}

std::string ILocalizationManager::GetHourOfDay(DateTime date) const {
    // Minutes are dropped, not rounded: with the symbol "h", 14:35 gives "14h".
    return std::to_string(date.Hour()) + Get("TIMER_HOURS_SYMBOL");
}

std::string ILocalizationManager::GetRankPosition(int rank, GrammaticalGender gender) const {
    // Neuter shares the masculine forms: in French, rank 1 gives "1re" for feminine and "1er" for
    // the other two.
    return std::to_string(rank).append(OrdinalSuffix(GetLanguage(), rank, gender == GrammaticalGender::Feminine));
}

}  // namespace tessary::framework
