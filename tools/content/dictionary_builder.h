#pragma once

#include <string>
#include <vector>

#include "word_sources.h"

namespace tessary::content {

// The system's word lists and our own words, less the offensive ones; sorted, each once.
std::vector<std::u16string> CollectDictionaryWords(const Language& language, const WordSources& sources);

std::string BuildDictionaryAsset(const Language& language, const WordSources& sources);

}  // namespace tessary::content
