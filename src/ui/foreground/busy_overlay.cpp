#include "ui/foreground/busy_overlay.h"

#include <cmath>

#include "platform/finally.h"

namespace tessary::ui {
namespace {

constexpr double FullFadeDuration = 0.5;

}  // namespace

Task<> ForegroundBusyController::BusyWhile(Task<> task) {
    FadeTo(true);
    const Finally fadeOut([this] { FadeTo(false); });
    co_await task;
}

void ForegroundBusyController::SetBusy(bool isBusy) {
    fade.Kill();
    overlay->SetAlpha(isBusy ? 1 : 0);
    overlay->SetActive(isBusy);
}

void ForegroundBusyController::FadeTo(bool isBusy) {
    const double alpha = isBusy ? 1 : 0;
    fade.Kill();
    overlay->SetActive(true);
    fade = overlay->FadeTo(alpha, std::abs(alpha - overlay->Alpha()) * FullFadeDuration);
    fade.OnComplete([overlay = *overlay, isBusy] { overlay.SetActive(isBusy); });
}

}  // namespace tessary::ui
