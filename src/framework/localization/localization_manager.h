#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/reactive/observable.h"
#include "platform/text/format.h"

namespace tessary::framework {

enum class GrammaticalGender { Masculine = 0, Feminine = 1, Neuter = 2 };

/// The texts and formats of the game language. Texts exist once ILocalizationManagerReadyStream has emitted.
class ILocalizationManager {
public:
    virtual ~ILocalizationManager() = default;

    /// Such as "fr_FR"; empty before the table is loaded.
    virtual std::string GetLanguage() const = 0;
    virtual std::string DefaultLang() const = 0;
    virtual std::vector<std::string> OtherLanguages() const = 0;
    virtual const Culture& GetCultureInfo() const = 0;

    virtual void LoadFromString(const std::string& lang, std::string_view str) = 0;
    virtual void ResetTrad() = 0;
    /// A label for the log lines of missing keys.
    virtual void SetVersion(std::string version) = 0;

    /// For a text that is optional.
    virtual bool HasKey(std::string_view key) const = 0;
    /// A missing key is logged, and gives the fallback or else the key itself.
    virtual std::string Get(std::string_view key, std::string_view fallbackText) const = 0;
    std::string Get(std::string_view key) const { return Get(key, {}); }
    std::string Get(std::string_view key, std::string_view fallbackText,
                    const std::vector<std::string>& parameters) const;
    /// `Get("Level_Title", "*Level {0}*", 27)`
    template <class First, class... Rest>
    std::string Get(std::string_view key, std::string_view fallbackText, const First& first,
                    const Rest&... rest) const {
        return Format(Get(key, fallbackText), first, rest...);
    }

    /// The text of "key_suffix", else that of the key.
    virtual std::string GetWithOrWithoutSuffix(std::string_view key, std::string_view suffix,
                                               std::string_view fallback) const = 0;
    std::string GetWithOrWithoutSuffix(std::string_view key, std::string_view suffix) const {
        return GetWithOrWithoutSuffix(key, suffix, {});
    }
    std::string GetWithOrWithoutSuffix(std::string_view key, std::string_view suffix, std::string_view fallback,
                                       const std::vector<std::string>& parameters) const;

    /// With grouped thousands. `hideZeros` drops the zeros at the end of the decimals.
    std::string GetNumberStringFormat(double number, int decimalDigits = 0, bool hideZeros = true) const;
    /// "6/1,000": how far a count is toward its target, both whole numbers in the number format.
    std::string GetProgressStringFormat(double done, double target) const;
    std::string GetLocalizationCurrency(std::string_view currencyCode) const;
    std::string GetDate(int64_t unixTimeStamp) const;
    std::string GetDate(DateTime date) const;
    std::string GetDate(DateTime date, std::string_view format) const;
    std::string GetHourOfDay(int64_t unixTimeStamp) const;
    std::string GetHourOfDay(DateTime date) const;
    /// "1st", "2e", "3."
    std::string GetRankPosition(int rank, GrammaticalGender gender) const;
};

/// Emits when the table is loaded, and replays that.
struct ILocalizationManagerReadyStream : IObservable<Unit> {};

}  // namespace tessary::framework
