#pragma once

#include <string_view>

#include "levels/data/configuration_assets.h"
#include "word_sources.h"

namespace tessary::content {

// Both depend on nothing but the sources and the seed, and refuse a level that breaks a design rule.
levels::GameConfigurationAsset BuildCatalogue(const WordSources& sources, std::string_view seed);
levels::DailyGameConfigurationAsset BuildCalendar(const WordSources& sources, std::string_view seed);

}  // namespace tessary::content
