/*
 * Turns button clicks into requests to close the open popup, with a reason fixed when the binding
 * is made. The stream gathers the buttons registered under one id, so several buttons can share a
 * single binding.
 */
#include "menus/popups/popup_routes.h"

#include "ui/buttons/button.h"

namespace tessary::menus {
namespace {

class ClosingClickStream final : public AbstractHotStream<WantToHidePopup> {
public:
    ClosingClickStream(const std::string& id, PopupClosingReason reason) : reason(reason), buttons(id), id(id) {}

private:
    Observable<WantToHidePopup> Describe() override {
        // An id that matches no button is a wiring mistake. Throwing names the id, where an empty
        // merge would just give a popup that never reacts to its button.
        if (buttons.size() == 0) throw ContainerError("No button closes a popup under the id " + id);
        Observable<> clicks;
        for (ui::IButton* button : buttons) clicks = Merge(clicks, button->OnClickAsObservable());
        return clicks.To(WantToHidePopup{reason});
    }

    PopupClosingReason reason;
    InjectAll<ui::IButton> buttons;
    std::string id;
};

}  // namespace

void HidePopupOnClick(Container& container, std::string buttonId, PopupClosingReason reason) {
    container.Bind<ClosingClickStream>(std::move(buttonId), reason).InterfacesOnly();
}

}  // namespace tessary::menus
