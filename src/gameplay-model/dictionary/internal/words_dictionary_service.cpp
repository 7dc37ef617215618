/*
 * Keeps one locale's word list in memory and tests words against it. Setting a locale reads and
 * parses its asset, then builds a SearchJob and stores it beside the asset's length limits.
 * Queries use only that stored list, so a locale has to load before the first query.
 */
#include <algorithm>
#include <optional>

#include "gameplay-model/dictionary/search_job.h"
#include "gameplay-model/dictionary/words_dictionary.h"
#include "platform/container/container.h"
#include "platform/engine/services.h"

namespace tessary::gameplay_model {
namespace {

class SwitchingWordsDictionaryService final : public ISwitchingWordsDictionaryService {
public:
    bool TrySetCurrentLocale(const std::string& locale) override {
        // Asking again for the loaded locale returns before the asset is read or the search data
        // rebuilt.
        if (current && current->locale == locale) return true;
        const std::optional<BitwiseSave> asset = TryLoadLocale(locale);
        if (asset) current.emplace(locale, asset->MinWordLength, asset->MaxWordLength, SearchJob(*asset));
        return asset.has_value();
    }

    bool HasWordWithCurrentLocale(std::u16string_view word, int minLength, int maxLength) const override {
        if (!current) throw std::logic_error("Locale  NotFound");
        const auto length = std::ssize(word);
        // The tighter limit wins at both ends: a list of 3 to 12 letters queried for 2 to 8
        // accepts 3 to 8. Lengths count UTF-16 units.
        return length >= std::max(minLength, current->minWordLength) &&
               length <= std::min(maxLength, current->maxWordLength) && current->searchJob.Execute(word);
    }

private:
    struct WordList {
        std::string locale;
        int minWordLength;
        int maxWordLength;
        SearchJob searchJob;
    };

    std::optional<BitwiseSave> TryLoadLocale(const std::string& locale) const {
        // A failed read skips Parse, so both kinds of failure come back as nullopt.
        return assets->Read(DictionaryAssetPath(locale)).and_then(BitwiseSave::Parse);
    }

    Inject<IAssets> assets;
    std::optional<WordList> current;
};

}  // namespace

void WordsDictionaryInstaller::InstallBindings(Container& container) const {
    container.Bind<SwitchingWordsDictionaryService>().As<ISwitchingWordsDictionaryService>();
}

}  // namespace tessary::gameplay_model
