/*
 * Sends interstitial requests to the adapter and publishes its events as results tied to those
 * requests. Show puts a request on the shared stream, from which the controller forwards it and
 * the result streams pick it up to match the events that follow. The bindings at the end connect
 * each adapter event to its result stream.
 */
#include "ads/adapter/ad_adapter.h"
#include "ads/services/ad_services.h"
#include "ads/services/internal/request_matching.h"
#include "platform/guid.h"

namespace tessary::ads {
namespace {

using ShowInterstitialStream = ShowStream<IShowInterstitialStream>;

class InterstitialController final : public AbstractController, public IInterstitialService {
public:
    void Enable(bool enabled) override {
        isEnabled = enabled;
        adapter->Enabled(enabled);
    }

    std::string Show(const std::string& placement) override {
        std::string impressionId = NewGuid();
        Log::Info("Show interstitial impression_id " + impressionId);
        // The request is published even while the service is disabled, so its observers see it
        // too; Forward decides afterwards what becomes of it.
        requests->OnNext({true, placement, impressionId});
        return impressionId;
    }

    bool IsAdReadyToShow() const override { return adapter->IsAdReadyToShow(); }

private:
    void InitializeController() override {
        requests->Subscribe([this](const InterstitialRequest& request) { Forward(request); }).AddTo(Disposable);
    }

    void Forward(const InterstitialRequest& request) const {
        // The flag starts out false, so requests made before Enable(true) are refused. A refusal
        // is reported as skipped if such a stream is bound, and otherwise ends here without a
        // result.
        if (isEnabled) {
            adapter->Show(request.Placement, request.Hash);
        } else if (skipped) {
            skipped->Skipped({});
        }
    }

    bool isEnabled = false;
    Inject<IAdInterstitialService> adapter;
    InjectOptional<IAdInterstitialSkippedStream> skipped;
    Inject<ShowInterstitialStream> requests;
};

InterstitialInfo BuildShown(const InterstitialRequest& request, const AdInterstitialInfo& info) {
    return InterstitialInfo::Build(request, info);
}

InterstitialInfo BuildHidden(const InterstitialRequest& request, const AdInterstitialHidden& hidden) {
    // The optional error travels along, so an ad that could not be displayed arrives as a hidden
    // result with an error.
    return InterstitialInfo::Build(request, hidden.Info, hidden.Error);
}

}  // namespace

void AdServicesInstaller::InstallInterstitialBindings(Container& container) {
    using Requests = IShowInterstitialStream;
    using enum RepeatedCallback;
    BindController<InterstitialController, IInterstitialService>(container);
    container.Bind<ShowInterstitialStream>().As<Requests>();
    // Errors, shows and hides are matched separately, so one request can get both a shown and a
    // hidden result, but at most one of each. Warn logs a repeated callback, which is dropped
    // either way.
    BindRequestResults<IInterstitialErrorStream, Requests, IAdInterstitialErrorStream>(
        container, InterstitialError::Build<InterstitialRequest>, Warn);
    BindRequestResults<IInterstitialShownStream, Requests, IAdInterstitialShownStream>(container, BuildShown, Warn);
    BindRequestResults<IInterstitialHiddenStream, Requests, IAdInterstitialHiddenStream>(container, BuildHidden, Warn);
    // A load may come before any request, so it is bound without matching and carries an empty
    // request.
    BindStream<FetchedStream<IInterstitialFetchedStream, IAdInterstitialCachedStream>>(container);
}

}  // namespace tessary::ads
