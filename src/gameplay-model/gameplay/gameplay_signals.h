#pragma once

#include <string>
#include <vector>

#include "gameplay-model/gameplay/gameplay_enums.h"
#include "platform/engine/node.h"

namespace tessary::gameplay_model {

struct GameplayStartedSignal {
    GameplayEnum gameplayType = GameplayEnum::NoGameplay;
};

struct GameplayEndedSignal {
    GameplayEnum gameplayType = GameplayEnum::NoGameplay;
};

/// What one mode emits. Listen to the bare signal to hear all the modes.
template <class T>
struct GameplaySignal {
    T Signal;
};

struct WordPlayedInfo {
    std::u16string Word;
    /// The tiles that spell it, in order.
    std::vector<Node> Letters;
};

/// Every mode emits it: inject them all, or one by its `GameplayEnum`.
struct WordPlayedSignal {
    gameplay_model::WordType WordType = gameplay_model::WordType::WrongWord;
    gameplay_model::WordPlayedInfo WordPlayedInfo;
};

struct BonusWordPlayedSignal {
    WordPlayedInfo WordPlayed;
};

struct WantToSaveGameSignal {};

}  // namespace tessary::gameplay_model
