#pragma once

#include <string>

namespace tessary::gameplay_model {

/// Stored in saves by number.
enum class GameplayEnum { NoGameplay = 0, ClassicGrid = 1, DailyPuzzleGrid = 2, Riddle = 3 };

enum class GameplayBonusEnum { BonusRevealWord = 0, BonusHint = 1, BonusShuffle = 2, BonusTripleHint = 3 };

/// The outcome of a word that the player submits.
enum class WordType {
    ValidWord = 0,
    AlreadyPlayedValidWord = 1,
    BonusWord = 2,
    AlreadyPlayedBonusWord = 3,
    WrongWord = 4,
};

namespace GameplayEnumTagHelper {

/// The mode's name in analytics.
inline std::string ToFirebaseTagString(GameplayEnum enumValue) {
    switch (enumValue) {
        case GameplayEnum::NoGameplay: return "";
        case GameplayEnum::ClassicGrid:
        case GameplayEnum::DailyPuzzleGrid: return "grid";
        case GameplayEnum::Riddle: return "riddle";
    }
    return "INVALID";
}

}  // namespace GameplayEnumTagHelper
}  // namespace tessary::gameplay_model
