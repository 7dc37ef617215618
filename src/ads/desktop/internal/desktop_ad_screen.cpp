/*
 * Draws the placeholders for the desktop ad SDK and passes the player's input back to it. The
 * banner node follows CurrentBanner, and an overlay is created and destroyed as CurrentCover
 * changes. The SDK alone decides what is visible: a dismissal only calls Dismiss, and the overlay
 * goes away when the cover changes in response.
 */
#include "ads/desktop/desktop_ad_sdk.h"
#include "platform/engine/overlay.h"

namespace tessary::ads {
namespace {

using Cover = DesktopAdSdk::Cover;

/// Draws what a real SDK would draw over the game.
class DesktopAdScreen final : public AbstractController {
    void InitializeController() override {
        sdk->CurrentBanner()
            .Subscribe([this](const DesktopAdSdk::Banner& state) {
                banner->Set("atTop", state.AtTop);
                banner->SetActive(state.Visible);
            })
            .AddTo(Disposable);
        banner->OnSignal("clicked").Subscribe([this] { sdk->ClickBanner(); }).AddTo(Disposable);
        sdk->CurrentCover().Subscribe([this](Cover cover) { Draw(cover); }).AddTo(Disposable);
    }

    void Draw(Cover cover) {
        const CancellationToken token = drawing.Renew(Token());
        // Leaves `overlay` empty, so the next call does not destroy the same node again.
        std::exchange(overlay, {}).Destroy();
        if (cover == Cover::Nothing) return;

        overlay = InstantiateOverlay(cover == Cover::Consent ? "DesktopConsent" : "DesktopAd");
        // Only ads get a running time. The consent form stays until the player dismisses it.
        if (cover != Cover::Consent) overlay.Call("start", {cover == Cover::Video, DesktopAdSdk::AdSeconds});
        DismissOnRequest(token).Forget();
    }

    Task<> DismissOnRequest(CancellationToken token) {
        co_await overlay.OnSignal("dismissed").FirstAsync(token);
        sdk->Dismiss();
    }

    Node overlay;
    CancellationTokenSource drawing;
    Inject<DesktopAdSdk> sdk;
    Inject<Node> banner{"DesktopBanner"};
};

}  // namespace

void DesktopAdScreenInstaller::InstallBindings(Container& container) const {
    BindController<DesktopAdScreen>(container);
}

}  // namespace tessary::ads
