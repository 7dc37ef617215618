/*
 * Pairs a message box with a dimmed screen and removes the dimming when the box ends. The public
 * methods start the box first and pass its task on. The previous step's background is then
 * disposed, the new one is shown, and its take-down is kept until the box's task is over.
 * Consecutive steps share the `background` field, so this order matters.
 */
#include "ui/foreground/tutorial_service.h"

#include "platform/finally.h"

namespace tessary::ui {

Task<> TutorialService::ShowTutorial(std::string text, Node zone, TaskCreator<> taskCreator, CancellationToken token,
                                     Highlight highlight) {
    return BackgroundTask(messageBox->Show(std::move(text), zone, std::move(taskCreator), token), highlight);
}

Task<> TutorialService::ShowTutorialWithGotItButton(std::string text, Node zone, CancellationToken token,
                                                    Highlight highlight) {
    return BackgroundTask(messageBox->ShowWithGotItButton(std::move(text), zone, token), highlight);
}

Task<bool> TutorialService::ShowTutorialWithGotItButton(std::string text, Node zone, TaskCreator<> taskCreator,
                                                        CancellationToken token, Highlight highlight) {
    return OverBackground(messageBox->ShowWithGotItButton(std::move(text), zone, std::move(taskCreator), token),
                          highlight);
}

Task<bool> TutorialService::ShowTutorialWithConfirmOrDecline(std::string text, Node zone, CancellationToken token,
                                                             Highlight highlight) {
    return OverBackground(messageBox->ShowWithConfirmDeclineButton(std::move(text), zone, token), highlight);
}

Task<> TutorialService::BackgroundTask(Task<> box, Highlight highlight) {
    // A box that never opened has superseded nothing, and gets no background.
    if (box.IsCompleted()) return box;

    // Must come before the new background is shown. Both steps use the same grey nodes, so a late
    // take-down of the old step would hide the new one.
    background.Dispose();
    return highlight.Target ? HighlightBackgroundTask(box, highlight) : FullGreyBackgroundTask(box);
}

Task<> TutorialService::FullGreyBackgroundTask(Task<> box) {
    greyBackGroundTransform->SetActive(true);
    return TakeDownAfter(box, [this] { greyBackGroundTransform->SetActive(false); });
}

Task<> TutorialService::HighlightBackgroundTask(Task<> box, Highlight highlight) {
    highlightGreyZoneController->SetZonePositionAndSize(highlight.Target);
    highlightGreyZoneController->Show(highlight.WithBorder, false);
    return TakeDownAfter(box, [this] { highlightGreyZoneController->Hide(); });
}

Task<> TutorialService::TakeDownAfter(Task<> box, std::function<void()> takeDown) {
    background = Subscription(std::move(takeDown));
    // Holds its own copy instead of reading the field when the box ends. By then the field may
    // belong to a newer step, whose background has to stay. It also runs when the await throws.
    const Finally end([own = background] { own.Dispose(); });
    co_await box;
}

}  // namespace tessary::ui
