#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "levels/data/level_config_data.h"
#include "platform/random.h"
#include "word_sources.h"

namespace tessary::content {

struct GridShape {
    int Width;
    int Height;
    int WordCount;
    std::vector<Vector2Int> Directions;
    // The tutorial teaches one word per direction, in this order, and its third word crosses an earlier one.
    bool IsTutorial = false;
};

// Lays words of a theme into a grid and fills the cells between them. A changed grid costs a player the level in
// progress, so nothing here may differ between machines: no standard distribution or shuffle, no sort with ties.
class GridGenerator {
public:
    explicit GridGenerator(const WordSources& sources);

    // Sets the size, the letters and the words, the first of which has 4 to 7 letters, and none of which is
    // resting. Empty when the theme's words do not suit the shape.
    std::optional<levels::LevelConfigData> Generate(const Theme& theme, const GridShape& shape, SeededRandom& random,
                                                    const std::set<std::u16string>& resting = {}) const;

    // Drawn as often as the language uses it.
    char16_t RandomLetter(SeededRandom& random) const;
    std::u16string CommonestLetters(std::size_t count) const;

private:
    bool Fill(levels::LevelConfigData& level, SeededRandom& random) const;
    // Where the grid shows an offensive word outside a harmless word of its own.
    std::vector<levels::LevelWord> FindOffensiveReadings(const levels::LevelConfigData& level) const;

    const WordSources& sources;
    // From our own words and not from the dictionary, whose updates must not change any grid.
    std::u16string letterPool;
};

}  // namespace tessary::content
