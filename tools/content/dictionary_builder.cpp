/*
 * Turns a language's own words, a system word list and, where one is named, an aspell dictionary
 * into the serialized trie. Raw entries are filtered and folded, then pooled, sorted, stripped of
 * duplicates and of offensive words, and counted before the trie is built. Two layers of caching
 * spare the work: one holds the expanded aspell forms, the other the finished asset.
 */
#include "dictionary_builder.h"

#include <algorithm>
#include <utility>

#include <fmt/core.h>

#include "build_cache.h"
#include "gameplay-model/dictionary/bitwise_save.h"
#include "platform/text/strings.h"

namespace tessary::content {
namespace {

constexpr std::size_t minDictionarySize = 85'000;

fs::path WordListPath(const Language& language) {
    return fs::path("/usr/share/dict") / language.WordList;
}

std::string AspellDump(const Language& language) {
    return fmt::format("aspell --encoding=utf-8 -d {} dump master", language.AspellDictionary);
}

std::string AspellStems(const Language& language) {
    std::string stems;
    if (language.AspellDictionary.empty()) return stems;
    ForEachOutputWord(AspellDump(language), [&](std::string_view stem) { stems.append(stem) += '\n'; });
    return stems;
}

// Italian expands to 37 million forms, so the long ones are dropped as they stream by.
std::string AspellForms(const Language& language) {
    if (language.AspellDictionary.empty()) return {};
    // The stems are dumped on every call because they are the key: an updated aspell dictionary
    // gives other stems and so a new entry. Only the far larger expansion is spared on a hit.
    return Cached(fmt::format("aspell-{}", language.AspellDictionary), {AspellStems(language)}, [&] {
        // In UTF-8 every byte of a letter after its first has the form 10xxxxxx, so counting the
        // other bytes counts code points: "perché" has 7 bytes but counts as 6.
        const auto startsLetter = [](unsigned char byte) { return (byte & 0xC0) != 0x80; };
        std::string forms;
        ForEachOutputWord(
            fmt::format("{} | aspell --encoding=utf-8 -l {} expand", AspellDump(language), language.AspellDictionary),
            [&](std::string_view form) {
                if (std::cmp_less_equal(std::ranges::count_if(form, startsLetter), MaxWordLength)) {
                    forms.append(form) += '\n';
                }
            });
        return forms;
    });
}

// Characters without a lower case, such as digits and apostrophes, do not count as capitals.
bool IsCapital(char16_t letter) {
    return ToLower(letter) != letter;
}

// Leaves out names and abbreviations, which the lists give with capitals or without a vowel.
std::optional<std::u16string> ToPlayableWord(const Language& language, std::u16string_view entry) {
    // Where nouns are capitalised the first letter is exempt: "Haus" passes there, while "USA"
    // still fails at its S. The empty check must come first, since substr(1) throws on an empty
    // entry.
    if (entry.empty() || std::ranges::any_of(entry.substr(language.CapitalisesNouns ? 1 : 0), IsCapital)) return {};
    auto word = language.Fold(entry);
    // Length is measured after folding, which may change the number of letters.
    if (!word || word->size() < MinWordLength || word->size() > MaxWordLength) return {};
    // The vowels listed are capitals, so a word that Fold left in lower case would be dropped
    // here.
    if (word->find_first_of(u"AEIOUYÄÖÜÆØÅ") == std::u16string::npos) return {};
    return word;
}

}  // namespace

std::vector<std::u16string> CollectDictionaryWords(const Language& language, const WordSources& sources) {
    // The own words skip ToPlayableWord, but not the offensive filter below.
    std::vector<std::u16string> words = sources.OwnWords();
    for (const std::string& list : {ReadFile(WordListPath(language)), AspellForms(language)}) {
        ForEachLine(list, [&](std::string_view entry, int) {
            if (auto word = ToPlayableWord(language, ToUtf16(entry))) words.push_back(std::move(*word));
        });
    }
    std::ranges::sort(words);
    // Only neighbours are compared, so this needs the sort above.
    words.erase(std::ranges::unique(words).begin(), words.end());

    std::vector<std::u16string> offensive = sources.Offensive;
    // The binary search needs this order; the list is copied because the sources are const.
    std::ranges::sort(offensive);
    std::erase_if(words, [&](const std::u16string& word) { return std::ranges::binary_search(offensive, word); });

    // Counted after all removals, so a truncated list stops the build instead of giving a thin
    // dictionary.
    if (words.size() < minDictionarySize) {
        throw ContentError(WordListPath(language), 1, fmt::format("only {} words; is the list whole?", words.size()));
    }
    return words;
}

// The key takes the stems rather than the forms, which derive from them, so a hit never needs the
// expansion. Any new source that CollectDictionaryWords reads has to join these inputs, or a stale
// asset would be returned.
std::string BuildDictionaryAsset(const Language& language, const WordSources& sources) {
    return Cached(fmt::format("dictionary-{}", language.Code),
                  {sources.Text, ReadFile(WordListPath(language)), AspellStems(language)}, [&] {
                      return gameplay_model::BitwiseSave::Build(CollectDictionaryWords(language, sources)).Serialize();
                  });
}

}  // namespace tessary::content
