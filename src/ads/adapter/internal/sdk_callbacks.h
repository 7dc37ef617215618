/*
 * Brings the SDK's callbacks into the game as one event stream and derives the started signal from
 * it. SdkCallbacks registers the listener and emits each event; AppLovinInitializedStream picks
 * out the first Initialized event and keeps it for late subscribers. The adapters await WhenUsable
 * before their first call to load an ad.
 */
#pragma once

#include "ads/adapter/ad_adapter.h"
#include "framework/core/controller.h"
#include "platform/reactive/subject.h"
#include "platform/sdk/ad_mediation.h"
#include "platform/tasks/main_thread.h"

namespace tessary::ads {

/// The SDK's one listener. It brings every callback to the main thread.
class SdkCallbacks final : public AbstractController, public Emits<mediation::Event> {
public:
    SdkCallbacks() : AbstractController(Lifetime::App) {}

    void Dispose() override {
        // The listener captures this object, so it is removed before the base class is disposed.
        sdk->SetListener(nullptr);
        AbstractController::Dispose();
    }

private:
    void InitializeController() override {
        sdk->SetListener(
            OnMainThread<const mediation::Event&>([this](const mediation::Event& event) { Emit(event); }, Token()));
    }

    Inject<mediation::IAdMediationSdk> sdk;
};

class AppLovinInitializedStream final : public AbstractController, public IAdInitializedStream {
public:
    AppLovinInitializedStream() : AbstractController(Lifetime::App) {}

    rx::Source AsSource() const override { return started.AsSource(); }

    /// Ends a frame after the SDK has started, so that the partners have started too.
    Task<> WhenUsable(CancellationToken token) const {
        // Completes at once if the SDK has already started; the extra frame is waited for even
        // then.
        co_await started.FirstAsync(token);
        co_await NextFrame(token);
    }

private:
    void InitializeController() override {
        callbacks
            ->Where([](const mediation::Event& event) { return event.Callback == mediation::Callback::Initialized; })
            .First()
            .Subscribe([this] { started.OnNext(); })
            .AddTo(Disposable);
    }

    // Replays the start, so a subscriber that comes later still receives it.
    ReplaySubject<> started;
    Inject<IObservable<mediation::Event>> callbacks;
};

}  // namespace tessary::ads
