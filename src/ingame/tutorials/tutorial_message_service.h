#pragma once

#include <string>
#include <vector>

#include "framework/localization/localization_manager.h"
#include "ui/foreground/tutorial_service.h"

namespace tessary::ingame {

/// One message with an OK button over the dimmed screen. Each task ends when the message has faded out after OK;
/// cancelling takes it away.
class TutorialWithButtonAndHighlightAndMessageService {
public:
    bool IsPopupOpened() const { return openMessages > 0; }

    Task<> ShowTutorialWithFullGreyZoneFromFromText(std::string text, CancellationToken token);
    Task<> ShowTutorialWithFullGreyZoneFromTranslationKey(std::string_view key, CancellationToken token) {
        return ShowTutorialWithFullGreyZoneFromFromText(localization->Get(key), std::move(token));
    }

    // The screen stays clear over the targets.
    Task<> ShowTutorialWithHighlightFromText(std::string text, std::vector<Node> targets, bool withBorder,
                                             CancellationToken token);
    Task<> ShowTutorialWithHighlightFromTranslationKey(std::string_view key, std::vector<Node> targets, bool withBorder,
                                                       CancellationToken token) {
        return ShowTutorialWithHighlightFromText(localization->Get(key), std::move(targets), withBorder,
                                                 std::move(token));
    }

private:
    Task<> WhileOpen(Task<> message);
    Node PlaceClearOf(const Rect& highlight) const;

    int openMessages = 0;
    Inject<ui::TutorialService> tutorials;
    Inject<ui::HighlightGreyZoneController> greyZone;
    Inject<framework::ILocalizationManager> localization;
};

}  // namespace tessary::ingame
