/*
 * Fades a grey background and a spinner together while a task runs, and switches both off once
 * they are transparent.
 */
#include "ui/foreground/busy_overlay.h"

#include <cmath>

#include "platform/finally.h"

namespace tessary::ui {
namespace {

constexpr double FullFadeDuration = 0.5;

}  // namespace

Task<> ForegroundBusyController::BusyWhile(Task<> task) {
    SetBusyAsync(true);
    // Runs however the task ends, so a failure also clears the overlay.
    const Finally fadeOut([this] { SetBusyAsync(false); });
    co_await task;
}

void ForegroundBusyController::SetBusy(bool isBusy) {
    fade.Kill();
    SetBusyInternal(isBusy);
}

void ForegroundBusyController::SetBusyAsync(bool isBusy) {
    const double alpha = isBusy ? 1 : 0;
    // Fading out from alpha 0.4 takes 0.4 * 0.5 = 0.2 seconds.
    const double duration = std::abs(alpha - greyBackgroundRoot->Alpha()) * FullFadeDuration;
    // The old fade's completion would otherwise apply its outdated state.
    fade.Kill();
    fade = Sequence().OnComplete([this, isBusy] { SetBusyInternal(isBusy); });
    for (const Node& root : {*greyBackgroundRoot, *spinnerRoot}) {
        root.SetActive(true);
        fade.Insert(0, root.FadeTo(alpha, duration));
    }
}

void ForegroundBusyController::SetBusyInternal(bool isBusy) const {
    for (const Node& root : {*greyBackgroundRoot, *spinnerRoot}) {
        root.SetAlpha(isBusy ? 1 : 0);
        root.SetActive(isBusy);
    }
}

}  // namespace tessary::ui
