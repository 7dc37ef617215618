#pragma once

#include <string>

#include "framework/localization/localization_manager.h"
#include "levels/config/config_values.h"
#include "levels/presentation/presentation_configuration.h"
#include "menus/popups/popup_state.h"
#include "platform/engine/timeline.h"
#include "ui/buttons/button.h"

namespace tessary::menus {

/// A `PopupFrame`: the two ways out that a popup can offer. Both are hidden until their appear timeline plays.
class PopupWithBackButtonExposer : public SceneComponent {
public:
    /// Read when asked, so that a popup made on demand can wait for its opening.
    int TimeBeforeBackAppearInMilliseconds() const { return Get("timeBeforeBackAppearInMilliseconds").AsInt(); }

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

enum class ChoicePopupButtonsConfiguration { AcceptAndCloseButton = 1, AcceptAndDeclineButton = 2 };

/// The picture above a choice's message.
enum class ChoicePopupPrefabsEnum {
    None = 0,
    DescriptionVideoImage = 1,
    DescriptionRateTheGameImage = 2,
    ButtonIconVideo = 4
};

/// A `ChoicePopup`: a message with an accept button and, optionally, a decline button.
class ChoicePopup : public SceneComponent {
public:
    ui::IButton& AcceptButton() const { return acceptButton.Component<ui::IButton>(); }
    ui::IButton& DeclineButton() const { return declineButton.Component<ui::IButton>(); }

    /// With "Yes" and "No".
    void SetButtonsConfiguration(ChoicePopupButtonsConfiguration configuration) const;
    void SetButtonsConfiguration(ChoicePopupButtonsConfiguration configuration, std::string_view acceptText,
                                 std::string_view declineText) const;
    void SetChoicePopupTexts(std::string_view descriptionText) const { Set("description", descriptionText); }
    void SetChoicePopupDescriptionImage(ChoicePopupPrefabsEnum image) const;
    void RemoveDescriptionImage() const { SetChoicePopupDescriptionImage(ChoicePopupPrefabsEnum::None); }

private:
    Text acceptButton = Find("acceptButton");
    Text declineButton = Find("declineButton");
    Inject<levels::ChoicePopupImagesConfigurationScript> images;
    Inject<framework::ILocalizationManager> localization;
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
