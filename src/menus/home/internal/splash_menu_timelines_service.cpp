/*
 * Plays the home menu's entrance and fades its content out and back around popups, with one flag
 * to tell whether it is hidden.
 */
#include "menus/home/internal/splash_menu_timelines_service.h"

#include <utility>

namespace tessary::menus {
namespace {

constexpr double FadeOutSeconds = 0.2;

}  // namespace

void SplashMenuTimelinesService::Reset() {
    // Cleared with the rest, so a ShowMenu that comes late finds nothing to bring back.
    hiddenBehindPopup = false;
    StopAppearing();
    content->SetAlpha(0);
}

Task<> SplashMenuTimelinesService::EnterSplashMenu(bool fromLoadingMenu, CancellationToken token) const {
    return (fromLoadingMenu ? splashMenuAppearFromLoadingTimeline : splashMenuAppearTimeline)->PlayAsync(token);
}

Task<> SplashMenuTimelinesService::HideMenu(CancellationToken token) {
    if (std::exchange(hiddenBehindPopup, true)) co_return;
    // An entrance still playing would work against the fade.
    StopAppearing();
    // From wherever it is, so that a menu that has not come in yet does not flash.
    co_await content->FadeTo(0, FadeOutSeconds).Await(token);
}

Task<> SplashMenuTimelinesService::ShowMenu(CancellationToken token) {
    // Coming back from a popup always uses the ordinary entrance, not the one from loading.
    if (std::exchange(hiddenBehindPopup, false)) co_await EnterSplashMenu(false, token);
}

void SplashMenuTimelinesService::StopAppearing() const {
    splashMenuAppearTimeline->Stop();
    splashMenuAppearFromLoadingTimeline->Stop();
}

}  // namespace tessary::menus
