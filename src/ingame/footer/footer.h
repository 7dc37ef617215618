#pragma once

#include <vector>

#include "gameplay-model/gameplay/gameplay_enums.h"
#include "platform/engine/node.h"

// The footer of the in-game screen: the bonus-words button on the left, the chest, the priced bonuses on the right.
namespace tessary::ingame {

class IFooterElementsVisualStateController {
public:
    virtual ~IFooterElementsVisualStateController() = default;

    // Each starts with its sequence, which takes no time for a group that is already there.
    virtual Tween ShowLeftBonusAnimation() = 0;
    virtual Tween HideLeftBonusAnimation() = 0;
    virtual Tween ShowRightBonusAnimation() = 0;
    virtual Tween HideRightBonusAnimation() = 0;
    virtual Tween ShowTreasureChestBonusAnimation() = 0;
    virtual Tween HideTreasureChestBonusAnimation() = 0;
    // The chest comes and goes with the buttons once its tutorial has begun.
    virtual Tween ShowAllBonusAnimation() = 0;
    virtual Tween HideAllBonusAnimation() = 0;
    virtual void ShowTreasureChestBonus() = 0;
    virtual void ResetAllBonusState() = 0;

    virtual void SetLeftBonusActive() = 0;
    /// Offers these bonuses and no others.
    virtual void SetRightBonusActive(const std::vector<gameplay_model::GameplayBonusEnum>& activeBonus) = 0;
    virtual void SetBonusWordButtonBackgroundAndInteractable(bool active) = 0;
};

/// The `IButton` and `InGameButtonBonus` that counts the bonus words.
inline constexpr const char* BonusWordsButtonId = "InGame/BonusWordsButton";

/// Where the footer's buttons are, for effects that start or end at one.
class InGameBonusButtonsExposers {
public:
    Inject<Node> RevealWord{"InGame/Bonus/RevealWord"};
    Inject<Node> RevealStartLetter{"InGame/Bonus/RevealStartLetter"};
    Inject<Node> Shuffle{"InGame/Bonus/Shuffle"};
    Inject<Node> TripleHint{"InGame/Bonus/TripleHint"};
    Inject<Node> ShowBonusWordPopup{"InGame/Bonus/ShowBonusWordsPopup"};

    const Node& Of(gameplay_model::GameplayBonusEnum bonus) const;
};

struct BonusWordsProgressTowardsNextStarSignal {
    double NormalizedValue = 0;
    int Value = 0;
    int OutOf = 0;
};
struct BonusWordBarCompletedSignal {};
struct BonusWordsClearedSignal {};

/// Counts bonus words towards the next bonus star. The count is kept per language, from level to level.
class IBonusWordBarController {
public:
    virtual ~IBonusWordBarController() = default;
    virtual Tween Setup() = 0;
    /// A star is on its way.
    virtual bool IsBusyForAsynchronousOperation() const = 0;
    /// Clears the look, not the count.
    virtual void ResetProgress() = 0;
    virtual Tween AdvanceProgress() = 0;
    virtual int GetProgress() const = 0;
    virtual int GetCompletionTarget() const = 0;
    virtual void SetBackGroundActive(bool active) = 0;
};

class IBonusWordsService {
public:
    virtual ~IBonusWordsService() = default;
    /// One dot flies from each letter into the bonus-words button.
    virtual Tween CollectBubblesAnimation(const std::vector<Node>& letters) = 0;
    /// For a bonus word that was found before.
    virtual Tween ShakeAnimation() = 0;
    /// The bonus words whose dots are still on their way.
    virtual int CollectionsInProgress() const = 0;
};

}  // namespace tessary::ingame
