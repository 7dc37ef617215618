#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/math/vector2_int.h"

namespace tessary::levels {

// One word placed in a grid. x is the column and y the row; row 0 is the top one.
struct LevelWord {
    std::u16string Word;
    Vector2Int StartPosition;
    Vector2Int WordOrientation;

    Vector2Int CellOf(int letterIndex) const { return StartPosition + WordOrientation * letterIndex; }
    Vector2Int EndPosition() const { return CellOf(static_cast<int>(Word.size()) - 1); }

    bool operator==(const LevelWord&) const = default;
};

// The authored content of one word-search level.
struct LevelConfigData {
    std::string Batch{};
    int Index = 0;
    std::u16string LettersInLine{};
    std::string Theme{};
    std::string SubTheme{};       // the title that the player sees
    std::u16string RiddleWord{};  // empty when no Riddle follows the grid
    std::u16string RiddleKeyboardLetters{};
    std::vector<int> GoldenWordIndexes{};
    std::vector<int> HiddenWordIndexes{};
    std::vector<LevelWord> Words{};
    int GridWidth = 0;
    int GridHeight = 0;

    // These three throw std::out_of_range on a malformed level.
    std::vector<std::u16string> Letters() const;
    std::vector<std::u16string> GoldenWords() const;
    std::vector<std::u16string> HiddenWords() const;

    int NbWords() const { return static_cast<int>(Words.size()); }
    int NbLetters() const { return static_cast<int>(LettersInLine.size()); }
    bool Contains(Vector2Int cell) const {
        return cell.x >= 0 && cell.x < GridWidth && cell.y >= 0 && cell.y < GridHeight;
    }
    std::string ToString() const;

    bool operator==(const LevelConfigData&) const = default;
};

struct CategoryConfigurationData {};

}  // namespace tessary::levels
