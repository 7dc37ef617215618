#pragma once

#include <string>
#include <vector>

#include "framework/core/collections.h"
#include "platform/engine/node.h"
#include "platform/random.h"

// How the classic grid and the moon-collecting mission meet.
namespace tessary::meta {

class ICrescentMoonsMission {
public:
    virtual ~ICrescentMoonsMission() = default;
    /// The running daily mission is `CollectCrescentMoons`, and it is not completed.
    virtual bool IsCollectingCrescentMoons() const = 0;
};

/// A word of the new grid carries a moon on each of these letters.
struct CrescentMoonsWordGeneratedSignal {
    std::vector<Node> Exposers;
    double LetterRatio = 1;
};

/// One for each moon of a found word.
struct CrescentMoonCollectedSignal {
    /// The moon on its letter, about to be hidden: a flying copy can `Cover` it.
    Node Exposer;
};

namespace CrescentMoonHelper {

/// One of the words of 4 to 7 letters, if there is any.
inline Optional<std::u16string> ChooseMoonWord(std::vector<std::u16string> words, IRandom& random) {
    std::erase_if(words, [](const std::u16string& word) { return word.size() < 4 || word.size() > 7; });
    return RandomOptional(words, random);
}

}  // namespace CrescentMoonHelper
}  // namespace tessary::meta
