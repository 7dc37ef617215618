#pragma once

#include <string>
#include <string_view>

#include "gameplay-model/gameplay/gameplay_enums.h"

namespace tessary::ingame {

enum class MoveStatusType {
    ValidPlay = 1,
    WrongWord = 2,
    BonusWord = 3,
    AlreadyPlayed = 4,
    BonusWordAlreadyPlayed = 5
};

/// Throws std::out_of_range for a value that is no WordType.
MoveStatusType WordTypeToMoveStatusType(gameplay_model::WordType wordType);

struct UserPlayInfo {
    MoveStatusType MoveStatus{};
    /// The word.
    std::string ActionData;
    std::string LevelId;
    int LevelIndex = 0;
    std::string LatticeType;
    std::string GameplayType;

    /// For the debug log.
    std::string GetParameterString() const;
};

/// Sends each word that the player submits to analytics, with the level and the gameplay on screen.
class IUserPlayTagHelper {
public:
    virtual ~IUserPlayTagHelper() = default;
    virtual void TagUserPlay(MoveStatusType moveStatus, std::u16string_view word) = 0;
};

}  // namespace tessary::ingame
