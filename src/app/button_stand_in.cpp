/*
 * Provides a button that can be injected while the real one does not exist yet. Clicks flow from
 * the current copy of the screen to the subscribers, and the interactable state flows the other
 * way, remembered here between copies.
 */
#include "app/button_stand_in.h"

#include <optional>

#include "platform/engine/scene_component.h"
#include "ui/buttons/button.h"

namespace tessary::app {
namespace {

/// Passes everything on to the button script of each copy of the screen, and tells each new copy the last
/// `SetInteractable`.
class ButtonStandIn final : public ui::IButton {
public:
    explicit ButtonStandIn(Node node) : node(std::move(node)) {
        // Uses the member, as the parameter of the same name has been moved from.
        this->node.OnMade().Subscribe([this] { ApplyInteractable(); }).AddTo(life);
    }

    Observable<> OnClickAsObservable() const override { return Follow(&ui::IButton::OnClickAsObservable); }
    Observable<> OnClickStartedAsObservable() const override {
        return Follow(&ui::IButton::OnClickStartedAsObservable);
    }
    void SetInteractable(bool value) override {
        interactable = value;
        if (node.IsMade()) ApplyInteractable();
    }

private:
    Observable<> Follow(Observable<> (ui::IButton::*event)() const) const {
        // Switches to the new copy's event each time the screen is made, so subscribers need not
        // subscribe again.
        return node.OnMade().SelectSwitch([node = node, event] {
            ui::IButton* button = node.TryComponent<ui::IButton>();
            return button ? (button->*event)() : Observable<>();
        });
    }

    void ApplyInteractable() const {
        // Until someone sets a value, the button keeps the state its screen gave it.
        if (!interactable) return;
        if (ui::IButton* button = node.TryComponent<ui::IButton>()) button->SetInteractable(*interactable);
    }

    Node node;
    std::optional<bool> interactable;
    // Declared last and so destroyed first: the subscription, which captures this, ends before the
    // fields it uses.
    DisposableBag life;
};

}  // namespace

void BindButtonStandIn(Container& container) {
    BindStandIn<ui::IButton, ButtonStandIn>(container);
}

}  // namespace tessary::app
