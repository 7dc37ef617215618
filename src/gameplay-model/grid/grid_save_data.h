/*
 * Describes the JSON form of saved word search grids for the classic and daily puzzle modes. A
 * mode's data holds a GridSaveData, which holds one GridWordSaveData per word, and each struct
 * lists its keys in Fields. Those key strings are the stored format, so renaming one breaks the
 * match with existing saves.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/json/json.h"

namespace tessary::gameplay_model {

struct GridWordSaveData {
    std::u16string Word;
    bool Found = false;
    bool Hinted = false;
    std::vector<int> HintedCharIndexes;
    bool Hidden = false;
    bool WithCoins = false;
    int ColorIndex = -1;

    void Fields(JsonFields& json) {
        json("Word", Word)("Found", Found)("Hinted", Hinted).Required("HintedCharIndexes", HintedCharIndexes);
        json("Hidden", Hidden)("WithCoins", WithCoins)("ColorIndex", ColorIndex);
    }
};

struct GridSaveData {
    // The letters form one string, so the dimensions are needed to rebuild the grid: 20 letters
    // fit both 4 by 5 and 5 by 4.
    std::u16string GridLetters;
    std::vector<GridWordSaveData> GridWords;
    int GridWidth = 0;
    int GridHeight = 0;

    void Fields(JsonFields& json) {
        json("GridLetters", GridLetters).Required("GridWords", GridWords);
        json("GridWidth", GridWidth)("GridHeight", GridHeight);
    }
};

struct WordSearchClassicGridGameplaySaveData {
    GridSaveData gridSaveData;
    std::vector<std::u16string> moonWords;
    std::vector<std::u16string> wordsWithCoins;
    std::vector<std::u16string> hiddenWords;

    void Fields(JsonFields& json) {
        // Lists are declared through Required, unlike the nested grid data.
        json("gridSaveData", gridSaveData).Required("moonWords", moonWords);
        json.Required("wordsWithCoins", wordsWithCoins).Required("hiddenWords", hiddenWords);
    }
};

struct WordSearchDailyPuzzleGridGameplaySaveData {
    GridSaveData gridSaveData;

    void Fields(JsonFields& json) { json("gridSaveData", gridSaveData); }
};

}  // namespace tessary::gameplay_model
