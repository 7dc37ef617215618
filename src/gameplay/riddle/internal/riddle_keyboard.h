#pragma once

#include "gameplay/riddle/internal/firefly.h"
#include "gameplay/riddle/internal/riddle_letters.h"
#include "ui/buttons/button.h"

namespace tessary::gameplay {

/// The erase or the validate button, which greys out while it has nothing to do.
class SwitchingStateButtonExposer : public SceneComponent {
public:
    ui::IButton& Button() const { return Component<ui::IButton>(); }
    void SetClickable(bool clickable) const { Button().SetInteractable(clickable); }
};

/// The `RiddleKeyboard`: two rows of keys, and the erase, validate and skip buttons.
class RiddleKeyboardExposer : public SceneComponent {
public:
    /// The keys are transparent until one of the appear animations. Throws std::out_of_range for more than two
    /// rows can hold.
    void Setup(RiddleLetters keyboardLetters);
    /// Destroys the keys until the next `Setup`.
    void Clear();
    /// Throws std::out_of_range for a letter without a key.
    RiddleKeyboardLetterExposer& GetLetterExposer(char16_t letter) const;
    Tween AppearAnimation() const;
    /// Each key lights up when its spark arrives.
    Tween FireFlyAppearAnimation() const;

    Observable<RiddleKeyboardLetterPressed> OnLetterPressed() const { return letterPressed; }
    SwitchingStateButtonExposer& DeselectLastButton() const {
        return Find("erase").Component<SwitchingStateButtonExposer>();
    }
    SwitchingStateButtonExposer& ValidateButton() const {
        return Find("validate").Component<SwitchingStateButtonExposer>();
    }
    ui::IButton& SkipButton() const { return Find("skip").Component<ui::IButton>(); }

private:
    std::vector<RiddleKeyboardLetterExposer*> activeLetters;
    Subject<RiddleKeyboardLetterPressed> letterPressed;
    DisposableBag keyPresses;
    Inject<FireFlyExposer> firefly{FireFlyExposer::BindingName};
};

}  // namespace tessary::gameplay
