/*
 * Fades a tutorial message in and out, together with an optional grey background that it holds
 * until the fade-out completes.
 */
#include "ingame/tutorials/tutorial_message_zone.h"

namespace tessary::ingame {

void TutorialMessageZoneExposer::Show(const std::string& text, const Node& greyBackground) {
    // Settle the earlier fade before storing a new background, because the callback in Hide
    // switches off whatever background is held then.
    fade.Complete();
    Set("text", text);
    if (greyBackground) {
        background = greyBackground;
        background.SetActive(true);
    }
    if (IsVisible()) return;
    SetActive(true);
    Set("enabled", true);
    fade = FadeTo(1, 0.1);
}

void TutorialMessageZoneExposer::Hide(std::function<void()> onHidden) {
    fade.Complete();
    Set("enabled", false);
    fade = FadeTo(0, 0.3).KillWith(Token()).OnComplete([this, onHidden = std::move(onHidden)] {
        std::exchange(background, {}).SetActive(false);
        SetActive(false);
        if (onHidden) onHidden();
    });
}

}  // namespace tessary::ingame
