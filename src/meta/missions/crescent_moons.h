#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "framework/core/optional.h"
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

/// The last moon of a found word has reached the header.
struct CrescentMoonCollectAnimationComplete {};

namespace CrescentMoonHelper {

/// One of the words of 4 to 7 letters, if there is any. The first and the last are half as likely as the others.
inline Optional<std::u16string> ChooseMoonWord(std::vector<std::u16string> words, IRandom& random) {
    std::erase_if(words, [](const std::u16string& word) { return word.size() < 4 || word.size() > 7; });
    if (words.empty()) return {};
    const double place = random.Range(0.0, static_cast<double>(words.size() - 1));
    return Optionals::Of(words[static_cast<size_t>(std::nearbyint(place))]);
}

}  // namespace CrescentMoonHelper
}  // namespace tessary::meta
