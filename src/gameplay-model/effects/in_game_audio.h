/*
 * Names the in-game sound cues and declares the interface that plays them, so callers need not
 * know which audio source answers. Fixed cues go by enum value, while the letter sound takes an
 * index.
 */
#pragma once

namespace tessary::gameplay_model {

enum class InGameAudioEnum {
    WordFoundSound = 0,
    WordAlreadyFoundSound = 1,
    InvalidWordSound = 2,
    BonusWordFoundSound = 3,
    RevealFirstLetterBonusActivationSound = 4,
    RevealWordBonusActivationSound = 5,
    BonusWordBarCompleteSound = 6,
    EndGridSound = 7,
    OpenGiftSound = 8,
    AddBubbleToBonusSound = 9,
    BottomBonusGain = 10,
    MysteryLettersSound = 11,
    RiddleEraseSelectionSound = 12,
    RiddleWrongWordSound = 13,
};

class IInGameAudioController {
public:
    virtual ~IInGameAudioController() = default;
    /// The note rises with the number of selected letters.
    virtual void PlaySelectedLetterSound(int index) = 0;
    // A new enum value needs its own case in InGameAudioController, which throws for values it
    // does not handle.
    virtual void PlayAudioSource(InGameAudioEnum audioValue) = 0;
};

}  // namespace tessary::gameplay_model
