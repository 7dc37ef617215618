#pragma once

#include <string>

#include "framework/localization/localization_manager.h"
#include "levels/config/config_values.h"
#include "menus/popups/popup_state.h"
#include "platform/engine/timeline.h"
#include "ui/buttons/button.h"

namespace tessary::menus {

/// A `PopupFrame`: the two ways out that a popup can offer. Both are hidden until their appear timeline plays.
class PopupWithBackButtonExposer : public SceneComponent {
public:
    int TimeBeforeBackAppearInMilliseconds = Get("timeBeforeBackAppearInMilliseconds").AsInt();

    ui::IButton& BackButton() const { return backButton.Component<ui::IButton>(); }
    Timeline BackButtonAppearTimeline = Find("backButtonAppear");
    Timeline BackButtonDisappearTimeline = Find("backButtonDisappear");

    Button TapToContinueButton = Find("tapToContinueButton");
    Text TapToContinueText = Find("tapToContinueText");
    Timeline TapToContinueAppearTimeline = Find("tapToContinueAppear");
    Timeline TapToContinueDisappearTimeline = Find("tapToContinueDisappear");

    /// Hides both controls at once.
    void ResetControls() const;

private:
    Node backButton = Find("backButton");
};

/// A `ChoicePopup`: a message with an accept button and, if it has a label for one, a decline button.
class ChoicePopup : public SceneComponent {
public:
    ui::IButton& AcceptButton() const { return acceptButton.Component<ui::IButton>(); }
    ui::IButton& DeclineButton() const { return declineButton.Component<ui::IButton>(); }

    void SetChoicePopupTexts(std::string_view descriptionText) const { Set("description", descriptionText); }

private:
    Node acceptButton = Find("acceptButton");
    Node declineButton = Find("declineButton");
};

/// Makes the `ChoicePopup` with this id the layout of a kind, which its buttons close with Accept and Decline.
void BindChoicePopup(Container& container, PopupType kind, const std::string& id);

/// A `TripleStarsPopup`.
class GenericPopupExposer : public SceneComponent {
public:
    void SetTripleStars(int amount) const;

private:
    Inject<framework::ILocalizationManager> localization;
    Inject<levels::IConfigValuesService> config;
};

}  // namespace tessary::menus
