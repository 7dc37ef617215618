/*
 * Finds the footer node for a bonus and throws for a value without one. Note that BonusHint leads
 * to the node called RevealStartLetter.
 */
#include "ingame/footer/footer.h"

#include <stdexcept>

namespace tessary::ingame {

const Node& InGameBonusButtonsExposers::Of(gameplay_model::GameplayBonusEnum bonus) const {
    using enum gameplay_model::GameplayBonusEnum;
    switch (bonus) {
        case BonusRevealWord: return *RevealWord;
        case BonusHint: return *RevealStartLetter;
        case BonusShuffle: return *Shuffle;
        case BonusTripleHint: return *TripleHint;
    }
    throw std::out_of_range("bonus");
}

}  // namespace tessary::ingame
