#include "ui/foreground/tutorial_message_box.h"

#include "platform/finally.h"
#include "platform/log.h"

namespace tessary::ui {
namespace {

/// True if `first` ends before `second`. The loser is cancelled.
Task<bool> Race(TaskCreator<> first, TaskCreator<> second, CancellationToken token) {
    const CancellationTokenSource race(token);
    Task<> favourite = first(race.Token());
    co_return co_await WhenAny(std::move(favourite), second(race.Token())) == 0;
}

TaskCreator<> ClickOf(IButton& button) {
    return [&button](const CancellationToken& token) { return button.OnClickAsync(token); };
}

}  // namespace

Task<> TutorialControllableMessageBox::Show(std::string text, Node zone, TaskCreator<> lifeTimeTask,
                                            CancellationToken token) {
    return Present(std::move(text), zone, "", std::move(lifeTimeTask), Never, token);
}

Task<> TutorialControllableMessageBox::ShowWithGotItButton(std::string text, Node zone, CancellationToken token) {
    return ShowWithGotItButton(std::move(text), zone, Never, token);
}

Task<bool> TutorialControllableMessageBox::ShowWithGotItButton(std::string text, Node zone, TaskCreator<> lifeTimeTask,
                                                               CancellationToken token) {
    return Present(std::move(text), zone, "GotIt", std::move(lifeTimeTask), ClickOf(*gotItButton), token);
}

Task<bool> TutorialControllableMessageBox::ShowWithConfirmDeclineButton(std::string text, Node zone,
                                                                        CancellationToken token) {
    return Present(std::move(text), zone, "ConfirmDecline", ClickOf(*confirmButton), ClickOf(*declineButton), token);
}

void TutorialControllableMessageBox::Reset() {
    root->SetActive(false);
    openingTimeline->Stop();
    closingTimeline->Stop();
    if (const auto source = std::exchange(openTokenSource, nullptr)) source->Cancel();
}

Task<bool> TutorialControllableMessageBox::Present(std::string text, Node zone, std::string buttons, TaskCreator<> yes,
                                                   TaskCreator<> no, CancellationToken token) {
    token.ThrowIfCancellationRequested();
    if (openTokenSource && !openTokenSource->IsCancellationRequested()) {
        Log::Exception("Trying to open Tutorial message box when a message box is already opened");
    }
    Reset();

    const auto source = std::make_shared<CancellationTokenSource>(token);
    const CancellationToken boxToken = source->Token();
    openTokenSource = source;
    // A superseded box may get here late, and must then leave its successor alone.
    const Finally cleanUp([&] {
        if (openTokenSource == source) Reset();
    });

    root->SetText(text);
    root->Set("buttons", buttons);
    root->Cover(zone);
    root->SetActive(true);
    co_await openingTimeline->PlayAsync(boxToken);
    Log::Warning("¨Popup Oppened");

    const bool answer = co_await Race(std::move(yes), std::move(no), boxToken);
    boxToken.ThrowIfCancellationRequested();

    co_await closingTimeline->PlayAsync(boxToken);
    Log::Warning("¨Popup Closed");
    co_return answer;
}

}  // namespace tessary::ui
