#pragma once

#include <string>

#include "ui/foreground/highlight_grey_zone.h"
#include "ui/foreground/tutorial_message_box.h"

namespace tessary::ui {

/// What a tutorial step leaves bright and tappable. Without a target the whole screen is dimmed.
struct Highlight {
    Node Target;
    bool WithBorder = false;
};

/// A tutorial step: the message box over a dimmed screen.
///
///     co_await tutorials->ShowTutorialWithGotItButton(text, tutorials->MessageBox().MiddleContext(), token,
///                                                     {.Target = *giftButton, .WithBorder = true});
class TutorialService {
public:
    TutorialControllableMessageBox& MessageBox() const { return *messageBox; }

    Task<> ShowTutorial(std::string text, Node zone, TaskCreator<> taskCreator, CancellationToken token,
                        Highlight highlight = {});
    Task<> ShowTutorialWithGotItButton(std::string text, Node zone, CancellationToken token, Highlight highlight = {});
    /// True if the task ended first, false if the button was pressed first.
    Task<bool> ShowTutorialWithGotItButton(std::string text, Node zone, TaskCreator<> taskCreator,
                                           CancellationToken token, Highlight highlight = {});
    /// True on confirm.
    Task<bool> ShowTutorialWithConfirmOrDecline(std::string text, Node zone, CancellationToken token,
                                                Highlight highlight = {});

    template <class T>
    Task<T> ShowTutorial(std::string text, Node zone, std::type_identity_t<TaskCreator<T>> taskCreator,
                         CancellationToken token, Highlight highlight = {}) {
        return OverBackground(messageBox->Show<T>(std::move(text), zone, std::move(taskCreator), token), highlight);
    }

private:
    template <class T>
    Task<T> OverBackground(Task<T> box, Highlight highlight) {
        co_await BackgroundTask(box, highlight);
        co_return box.Result();
    }

    Task<> BackgroundTask(Task<> box, Highlight highlight);
    Task<> FullGreyBackgroundTask(Task<> box);
    Task<> HighlightBackgroundTask(Task<> box, Highlight highlight);
    Task<> TakeDownAfter(Task<> box, std::function<void()> takeDown);

    /// Takes down the background of the step that is showing.
    Subscription background;

    Inject<TutorialControllableMessageBox> messageBox;
    Inject<HighlightGreyZoneController> highlightGreyZoneController;
    Inject<Node> greyBackGroundTransform{"Foreground/WidthFirstCanvas/GreyBackgroundRoot"};
};

}  // namespace tessary::ui
