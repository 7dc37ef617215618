/*
 * Shows a message over a zone and waits for the first of two tasks to end, such as a button press
 * or a lifetime. The Show methods differ in the tasks and buttons they pass to Present, which
 * replaces an open box, plays the opening, runs the race and plays the closing. The boxes share
 * one view, and openTokenSource tells which of them owns it.
 */
#include "ui/foreground/tutorial_message_box.h"

#include "platform/finally.h"
#include "platform/log.h"

namespace tessary::ui {
namespace {

/// True if `first` ends before `second`. The loser is cancelled.
Task<bool> Race(TaskCreator<> first, TaskCreator<> second, CancellationToken token) {
    const CancellationTokenSource race(token);
    // Started in its own statement because C++ leaves the order of a call's arguments open, and
    // the first task must begin before the second.
    Task<> favourite = first(race.Token());
    co_return co_await WhenAny(std::move(favourite), second(race.Token())) == 0;
}

// Only makes the wait; the button is held by reference and must outlive it.
TaskCreator<> ClickOf(IButton& button) {
    return [&button](const CancellationToken& token) { return button.OnClickAsync(token); };
}

/// The same, once the buttons are on show. The clean-up of a superseded box may have hidden those of this one.
TaskCreator<> ClickOf(IButton& button, Node buttonRoot, std::string wait) {
    return [&button, buttonRoot, wait](const CancellationToken& token) {
        if (!buttonRoot.IsActive()) {
            Log::Exception("{0}: button wasn't active", wait);
            buttonRoot.SetActive(true);
        }
        return button.OnClickAsync(token);
    };
}

}  // namespace

Task<> TutorialControllableMessageBox::Show(std::string text, Node zone, TaskCreator<> lifeTimeTask,
                                            CancellationToken token) {
    // Nothing can win against the lifetime here, so the answer is dropped.
    return Present(std::move(text), zone, {}, std::move(lifeTimeTask), Never, token);
}

Task<> TutorialControllableMessageBox::ShowWithGotItButton(std::string text, Node zone, CancellationToken token) {
    return ShowWithGotItButton(std::move(text), zone, Never, token);
}

// Answers true if the lifetime ends first and false if the button is pressed.
Task<bool> TutorialControllableMessageBox::ShowWithGotItButton(std::string text, Node zone, TaskCreator<> lifeTimeTask,
                                                               CancellationToken token) {
    return Present(std::move(text), zone, box->GotItButtonRoot, std::move(lifeTimeTask),
                   ClickOf(box->GotItButton(), box->GotItButtonRoot, "OnGotItClickAsync"), token);
}

// Answers true for confirm and false for decline.
Task<bool> TutorialControllableMessageBox::ShowWithConfirmDeclineButton(std::string text, Node zone,
                                                                        CancellationToken token) {
    // The confirm button's wait starts first, and shows both again.
    return Present(std::move(text), zone, box->ConfirmDeclineButtonRoot,
                   ClickOf(box->ConfirmButton(), box->ConfirmDeclineButtonRoot, "OnConfirmOrDeclineClickAsync"),
                   ClickOf(box->DeclineButton()), token);
}

void TutorialControllableMessageBox::SetButtonsInteractable(bool value) const {
    for (IButton* button : {&box->GotItButton(), &box->ConfirmButton(), &box->DeclineButton()})
        button->SetInteractable(value);
}

void TutorialControllableMessageBox::Reset() {
    SetButtonsInteractable(true);
    box->GotItButtonRoot.SetActive(false);
    box->ConfirmDeclineButtonRoot.SetActive(false);
    box->SetActive(false);
    box->OpeningTimeline.Stop();
    box->ClosingTimeline.Stop();
    // The member is emptied before the cancel, so a box that this wakes no longer finds itself the
    // owner and doesn't reset again.
    if (const auto source = std::exchange(openTokenSource, nullptr)) source->Cancel();
}

Task<bool> TutorialControllableMessageBox::Present(std::string text, Node zone, Node buttonRoot, TaskCreator<> yes,
                                                   TaskCreator<> no, CancellationToken token) {
    // A call that is already cancelled ends here, before it can replace an open box.
    token.ThrowIfCancellationRequested();
    // The local copy keeps the source alive after a successor takes over the member.
    const auto source = HandleOpenTokenSource(token);
    const CancellationToken boxToken = source->Token();
    // A superseded box may get here late, and must then leave its successor alone.
    const Finally cleanUp([&] {
        if (openTokenSource == source) Reset();
    });

    // Has to follow HandleOpenTokenSource, whose Reset hides both button roots.
    buttonRoot.SetActive(true);
    // A press during the opening would not count, so until it ends the buttons show that they take none.
    SetButtonsInteractable(false);
    co_await OpeningAsync(std::move(text), zone, boxToken);
    SetButtonsInteractable(true);
    const bool answer = co_await Race(std::move(yes), std::move(no), boxToken);
    co_await Close(boxToken);
    co_return answer;
}

std::shared_ptr<CancellationTokenSource> TutorialControllableMessageBox::HandleOpenTokenSource(
    const CancellationToken& token) {
    // An open box is reported but doesn't stop the new one; the Reset below cancels it.
    if (openTokenSource && !openTokenSource->IsCancellationRequested()) {
        Log::Exception("Trying to open Tutorial message box when a message box is already opened");
    }
    Reset();
    return openTokenSource = std::make_shared<CancellationTokenSource>(token);
}

Task<> TutorialControllableMessageBox::OpeningAsync(std::string text, Node zone, CancellationToken token) {
    // Text and place are set while the box is hidden, so it doesn't appear with those of the last
    // one.
    box->Message.SetText(text);
    box->Cover(zone);
    box->SetActive(true);
    co_await box->OpeningTimeline.PlayAsync(token);
    Log::Warning("¨Popup Oppened");
}

Task<> TutorialControllableMessageBox::Close(CancellationToken token) {
    // Keeps a cancelled box from playing the closing timeline on a view that may belong to its
    // successor.
    token.ThrowIfCancellationRequested();
    co_await box->ClosingTimeline.PlayAsync(token);
    Log::Warning("¨Popup Closed");
}

}  // namespace tessary::ui
