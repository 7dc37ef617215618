/*
 * Runs the popup that asks for a name. Its opening state starts AskForName, which prefills the
 * field and repeats Save until the name is accepted or fails for a reason that retyping cannot
 * mend; its closed state resets everything. The closing reason is the result that the tutorial
 * service waits for. The token from showing bounds all this work, and saving keeps the back key
 * out while an answer is due.
 */
#include "leaderboard/profile/internal/user_name_popup_controller.h"

#include "leaderboard/profile/internal/user_info_errors.h"
#include "platform/finally.h"
#include "platform/log.h"

namespace tessary::leaderboard {
namespace {

constexpr auto Kind = menus::PopupType::ProfileUserNameTutorial;
constexpr double HintFadeSeconds = 0.5;

}  // namespace

void ProfileUserNameTutorialPopupController::InitializeController() {
    Reset();
    popupController->CurrentPopupState()
        .Subscribe([this](const menus::PopupState& state) {
            if (state.IsOpening(Kind)) AskForName(showing.Renew(Token())).Forget();
            if (state.IsClosed(Kind)) Reset();
        })
        .AddTo(Disposable);
    backKey->Subscribe([this] { Decline(); }).AddTo(Disposable);
}

void ProfileUserNameTutorialPopupController::Decline() {
    // A save under way is let finish: its answer closes the popup, or gives the field back.
    if (popupController->CurrentPopupState().Value().IsOpened(Kind) && !saving)
        Emit(menus::WantToHidePopup{menus::PopupClosingReason::Back});
}

void ProfileUserNameTutorialPopupController::Reset() {
    showing.Cancel();
    // A fade still running would overwrite the alpha set next.
    exposer->InvalidNameTextCanvasGroup.KillTweens();
    exposer->InvalidNameTextCanvasGroup.SetAlpha(0);
    exposer->TextInputField.EndEdit();
}

Task<> ProfileUserNameTutorialPopupController::AskForName(CancellationToken token) {
    exposer->MinMaxLength.SetText(localizationManager->Get(
        "Profile_UserName_Tutorial_Length", "*({0} to {1} characters max)*",
        profileUserInfoService->MinUserNameLength(), profileUserInfoService->MaxUserNameLength()));
    // Not awaited, so a slow answer does not keep the player from typing.
    Prefill(token).Forget();
    // The task starts while the popup is still opening; editing must wait until it is open.
    co_await popupController->CurrentPopupState()
        .Where([](const menus::PopupState& state) { return state.IsOpened(Kind); })
        .FirstAsync(token);

    for (;;) {
        const auto saved = co_await Save(token);
        if (saved.IsOk()) co_return Emit(menus::WantToHidePopup{menus::PopupClosingReason::Accept});

        const auto& failure = saved.UnsafeGetErr();
        if (HasFlags(failure.Error, SetUserInfoError::Error)) Log::Exception(failure.ToString());
        // A wrong length or a flagged name can be mended by typing another, so the loop goes on.
        // Anything else closes the popup with AcceptError, which the tutorial service reports as a
        // failure.
        if (!IsWrongLength(failure.Error) && !IsRefusedFor(failure.Error, SetUserInfoError::ShortnameIsBadBehaviour))
            co_return Emit(menus::WantToHidePopup{menus::PopupClosingReason::AcceptError});

        exposer->InvalidNameTextCanvasGroup.Fade(true, HintFadeSeconds);
        exposer->InvalidNameTimeline.PlayAsync(token, TimelineTaskCancelBehavior::Stop).Forget();
    }
}

Task<ProfileUserInfoService::Written> ProfileUserNameTutorialPopupController::Save(CancellationToken token) {
    const NameField& field = exposer->TextInputField;
    field.BeginEdit();
    // The button and a submitted edit count alike; an edit that ends without submission is
    // filtered out and saves nothing.
    co_await Merge(exposer->SaveButton().OnClickAsObservable(), field.OnEditEnded().WhereTrue().AsUnit())
        .FirstAsync(token);
    field.EndEdit();

    saving = true;
    exposer->Set("saving", true);
    // Runs on exceptions too. Were saving left true after a cancelled save, Decline would ignore
    // the back key from then on.
    const Finally done([this] {
        saving = false;
        exposer->Set("saving", false);
    });
    auto saved = co_await profileUserInfoService->SafeSetValidUserNameAsync(field.GetText(), token);
    // Stops here once the popup has closed, so that a late answer cannot emit a second closing
    // signal.
    token.ThrowIfCancellationRequested();
    co_return saved;
}

Task<> ProfileUserNameTutorialPopupController::Prefill(CancellationToken token) {
    const auto notSet = co_await profileUserInfoService->SafeGetUserNameNotSetAsync(token);
    // A default name is not offered as the player's own choice, and on an error the field just
    // stays as it is.
    if (notSet.IsErr() || notSet.UnsafeUnwrap()) co_return;
    const auto name = co_await clientBundleUserService->SafeGetUserNameAsync(token);
    // A late answer must not replace what the player has begun to type.
    if (name.IsOk() && exposer->TextInputField.GetText().empty()) exposer->TextInputField.SetText(name.UnsafeUnwrap());
}

}  // namespace tessary::leaderboard
