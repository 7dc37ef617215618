/*
 * Implements the scene parts that popups are built from: the frame with its two ways out, the
 * choice with its buttons and picture, and the triple stars display. The setters push values into
 * scene properties and keep no copy, so a shared layout shows whatever was written last.
 * BindChoicePopup also gives a choice its own stream of answers, which turns clicks into closing
 * requests without a controller.
 */
#include "menus/popups/popup_components.h"

#include <stdexcept>

#include "menus/popups/popup_routes.h"
#include "platform/text/format.h"

namespace tessary::menus {
namespace {

class ChoiceAnswerStream final : public AbstractHotStream<WantToHidePopup> {
public:
    explicit ChoiceAnswerStream(const std::string& id) : layout(id) {}

private:
    Observable<WantToHidePopup> Describe() override {
        return Merge(layout->AcceptButton().OnClickAsObservable().To(WantToHidePopup{PopupClosingReason::Accept}),
                     layout->DeclineButton().OnClickAsObservable().To(WantToHidePopup{PopupClosingReason::Decline}));
    }

    Inject<ChoicePopup> layout;
};

}  // namespace

// Layout and stream get the same id, so the buttons being listened to belong to the item that
// opens for this kind. Accept is sent with no further check.
void BindChoicePopup(Container& container, PopupType kind, const std::string& id) {
    BindPopupLayout(container, kind, id);
    container.Bind<ChoiceAnswerStream>(id).InterfacesOnly();
}

void PopupWithBackButtonExposer::ResetControls() const {
    // The appear timelines come last: where a pair drives the same property, the start of the
    // appearance, which is the hidden state, is what remains.
    for (const Timeline& timeline : {BackButtonDisappearTimeline, BackButtonAppearTimeline,
                                     TapToContinueDisappearTimeline, TapToContinueAppearTimeline}) {
        // Stopping comes before rewinding, so that a timeline still playing from an earlier
        // showing cannot move on from time 0.
        timeline.Stop();
        timeline.EvaluateTime(0);
    }
}

void ChoicePopup::SetButtonsConfiguration(ChoicePopupButtonsConfiguration configuration) const {
    SetButtonsConfiguration(configuration, localization->Get("ChoicePopup_Accept_Button"),
                            localization->Get("ChoicePopup_Decline_Button"));
}

void ChoicePopup::SetButtonsConfiguration(ChoicePopupButtonsConfiguration configuration, std::string_view acceptText,
                                          std::string_view declineText) const {
    using enum ChoicePopupButtonsConfiguration;
    // An enum can hold a number that none of its names has, such as 3 after a cast. Checking
    // before the first write means a rejected value leaves labels and buttons as they were.
    if (configuration != AcceptAndCloseButton && configuration != AcceptAndDeclineButton)
        throw std::out_of_range(
            Format("configuration: {0} is none of the buttons' layouts", std::to_underlying(configuration)));
    acceptButton.SetText(acceptText);
    declineButton.SetText(declineText);
    // The accept button is present in both configurations; only the decline button depends on this
    // flag. Its label is written either way.
    Set("declinable", configuration == AcceptAndDeclineButton);
}

void ChoicePopup::SetChoicePopupDescriptionImage(ChoicePopupPrefabsEnum image) const {
    switch (image) {
        case ChoicePopupPrefabsEnum::None: return Set("image", "");
        case ChoicePopupPrefabsEnum::DescriptionRateTheGameImage: return Set("image", images->RateTheGameImage);
        case ChoicePopupPrefabsEnum::DescriptionVideoImage: return Set("image", images->VideoImage);
        case ChoicePopupPrefabsEnum::ButtonIconVideo: return Set("image", images->VideoIcon);
    }
}

// The multiplier comes from the configuration at each call, while the amount is the caller's. Both
// pass through the localized number format, and the amount gets a plus sign in front.
void GenericPopupExposer::SetTripleStars(int amount) const {
    const int multiplier = config->GetIntValue(levels::DefaultConfigKeys::EndGameRewardedMultiplierTripleStars);
    Set("multiplier",
        localization->Get("TripleStars_Popup_Multiplier", "*x{0}*", localization->GetNumberStringFormat(multiplier)));
    Set("amount", "+" + localization->GetNumberStringFormat(amount));
}

}  // namespace tessary::menus
