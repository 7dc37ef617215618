#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "levels/data/level_config_data.h"

// The rules of level design, shared by the content builder, the content tests and the debug panel.
namespace tessary::levels {

inline constexpr std::array<Vector2Int, 8> EightDirections{
    {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}}};

bool LevelShouldHaveRiddle(int levelIndex, bool isDaily);
bool LevelShouldHaveGoldenWord(int levelIndex, bool isDaily);
bool LevelShouldHaveHiddenWords(int levelIndex, bool isDaily);

// Every place where `word` can be read in the grid.
std::vector<LevelWord> FindReadings(const LevelConfigData& level, std::u16string_view word);

// The places where one of the level's words can be read other than its own.
std::vector<LevelWord> FindMisplayedWords(const LevelConfigData& level);
bool CheckGridForMisplayedWords(const LevelConfigData& level);

// One line per breach, each starting with "Level <levelNumber> "; none for a sound level.
std::vector<std::string> CheckLevel(const LevelConfigData& level, int levelNumber, bool isDaily);

}  // namespace tessary::levels
