/*
 * Starts the mediation SDK once and keeps it informed of the user id, the advertising id and the
 * keywords. The setters only store values in reactive properties, so they may be called before the
 * start. Once the initialized stream fires, subscriptions pass on the stored values and each later
 * change. Consent and the inspection tools go straight to the configuration.
 */
#include "ads/adapter/internal/installers.h"
#include "ads/adapter/internal/sdk_callbacks.h"
#include "ads/config/ad_config.h"

namespace tessary::ads {
namespace {

class AppLovinInitializationService final : public AbstractController,
                                            public IAdInitializationService,
                                            public IAdInitializationService::IUserIdStream {
public:
    AppLovinInitializationService() : AbstractController(Lifetime::App) {}

    void InitializeAds(bool /*forceLimitedDevice*/) override {
        // The flag is set before the coroutine runs, so a second call during the wait for the
        // device category cannot start the SDK again.
        if (!std::exchange(requested, true)) StartSdk().Forget();
    }

    void ShowCreativeReport() override { config->ShowCreativeReport(); }
    void ShowSdkReport() override { config->ShowSdkReport(); }
    void UpdateConsent() override { config->UpdateConsent(); }
    std::optional<bool> CanUpdateConsent() const override { return config->IsConsentFormApplicable(); }

    void SetUserId(const std::string& id) override { userId.Set(id); }
    void SetAdId(const std::string& id) override { adId.Set(id); }
    void SetKeywords(const std::vector<std::string>& list) override { keywords.Set(list); }
    std::string GetUserId() const override { return userId.Value(); }
    rx::Source AsSource() const override { return userId.AsSource(); }

private:
    void InitializeController() override {
        initialized->Subscribe([this] { FollowIdsAndKeywords(); }).AddTo(Disposable);
    }

    Task<> StartSdk() {
        const DeviceCategory category = co_await device->GetDeviceCategory(Token());
        // The keywords are read after the wait, so those set in the meantime are included.
        config->InitializeAds(category, keywords.Value());
    }

    void FollowIdsAndKeywords() {
        // Both properties give their current value on subscription. Skip(1) drops that of adId, so
        // the start makes one SetIds call with both ids instead of two.
        Merge(userId, adId.Skip(1))
            .Subscribe([this] { config->SetIds(userId.Value(), adId.Value()); })
            .AddTo(Disposable);
        // Sends the current keywords once more, which covers a change made between InitializeAds
        // and the SDK's start.
        keywords.Subscribe([this](const std::vector<std::string>& list) { config->SetKeywords(list); })
            .AddTo(Disposable);
    }

    bool requested = false;
    ReactiveProperty<std::string> userId;
    ReactiveProperty<std::string> adId;
    ReactiveProperty<std::vector<std::string>> keywords;

    Inject<IAdConfig> config;
    Inject<IAdInitializedStream> initialized;
    Inject<framework::DeviceCapability> device;
};

}  // namespace

void BindAdapterInitialization(Container& container) {
    BindController<AppLovinInitializationService, IAdInitializationService, IAdInitializationService::IUserIdStream>(
        container);
}

}  // namespace tessary::ads
