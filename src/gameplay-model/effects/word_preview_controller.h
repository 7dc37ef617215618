#pragma once

#include <vector>

#include "gameplay-model/effects/word_preview.h"
#include "platform/engine/scene_component.h"

namespace tessary::gameplay_model {

/// One slot of a `LetterSlotsPreview`.
class WordPreviewLetterController : public SceneComponent {
public:
    void Appear();
    void Disappear();
    void SetLetter(char16_t letter) const;
    /// In the space of the preview.
    void MoveTo(Vec2 target);

private:
    Tween unfolding;
    Tween movement;
};

/// A `LetterSlotsPreview`: spells a word in evenly spaced slots that unfold one by one, and keeps it centred.
/// Letters beyond the last slot are not shown.
class WordPreviewController : public SceneComponent, public IWordPreview {
public:
    const std::u16string& Word() const override { return word; }
    void SetWord(std::u16string value) override;
    void Begin() override { SetWord({}); }
    void Validate(WordType /*status*/) override { SetWord({}); }
    void Cancel() override { SetWord({}); }

private:
    std::vector<Node> letters = FindAll("letter");
    std::u16string word;
};

}  // namespace tessary::gameplay_model
